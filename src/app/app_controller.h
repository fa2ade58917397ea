#pragma once

#include "app/drafts.h"
#include "app/quit_target.h"
#include "app/trigger_dispatch.h"
#include "utils/config.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AboutDialog;
class MIDIEngine;
class MainWindow;
class MappingEditorDialog;
class NativeTrayHelper;
class ProfileWriter;
class QAction;
class QApplication;
class QMenu;
class QMenuBar;
class StartAtLoginAction;
class SyntaxCheckQueue;

// Dynamic property on the application that holds the one controller once it exists.
inline constexpr char CONTROLLER_PROPERTY[] = "controller";

// Ties the program together: the profile and its mappings, the main window, the MIDI
// engine and the open editors. Lives on the main thread for the whole run; the
// engine's threads reach it only through its queued signals.
class AppController : public TriggerDispatch, public QuitTarget {
    Q_OBJECT
public:
    using EngineFactory = std::function<std::unique_ptr<MIDIEngine>()>;

    // `make_engine` lets tests run the controller on a fake MIDI system; without it the
    // platform's own MIDI is used.
    explicit AppController(QApplication *application, const EngineFactory &make_engine = {});
    ~AppController() override;

    void _on_engine_ports_changed(const QStringList &ports);
    void _on_engine_status_changed(const QString &status, const QStringList &connected_devices);
    void _retry_midi();

    void test_mapping(int index);
    void delete_mapping(int index);
    void toggle_device_lock(int index);
    void save_and_refresh();
    void refresh_mapping_list();
    void shutdown();

    // Editors: several may be open at once, none for the same mapping twice.
    void add_mapping();
    void edit_mapping(int index);
    void _open_editor(std::optional<int> index = std::nullopt);
    void _apply_midi_learn(const QString &m_type, int note, int channel, const QString &device_name);
    void _update_tray_devices(const QStringList &ports);

    // Quitting, the window's return, the status item and About.
    QObject *quit_context() override;
    bool has_open_editors() const override;
    bool main_window_hidden_or_minimised() const override;
    void request_quit() override;
    void quit_now() override;
    bool has_unsaved_changes() const override;
    void restore_window() override;
    void show_about_dialog();

    // Quits that cannot ask: open editors are kept as drafts first.
    void quit_without_asking();
    // SIGHUP, or a second SIGTERM or SIGINT while the quit question is open, cannot
    // wait for an answer; a first SIGTERM or SIGINT asks like any quit, with the unsaved
    // work kept as drafts meanwhile, since a logout may end the process before it is answered.
    void quit_on_signal(int signal_number);
    // Writes every open editor's content, and the mapping list when the profile file
    // lacks it, to the drafts file beside what earlier runs kept there; nothing when all
    // is stored and no editor is open.
    void save_drafts();
    // Keeps the unsaved work as drafts when the process ends without quitting the
    // ordinary way (the display connection lost), until the controller is destroyed.
    void save_drafts_at_abrupt_exit();
    // Asks whether to take back what a previous run kept as drafts, with the reason.
    void offer_drafts();

    // The profile file: what the banner under the header offers.
    void reload_profile();
    void start_new_profile();
    void retry_save();

    QApplication *app;
    Json profile;
    MainWindow *window = nullptr;
    SyntaxCheckQueue *syntax_checks = nullptr;
    ProfileWriter *profile_writer = nullptr;
    QString logo_path;
    std::unique_ptr<MIDIEngine> midi;
    QString tray_logo_path;
    NativeTrayHelper *tray_helper = nullptr;
    QMenuBar *menu_bar = nullptr;
    QMenu *app_menu = nullptr;
    QAction *about_action = nullptr;
    QAction *quit_action = nullptr;
    QPointer<AboutDialog> about_dialog;
    StartAtLoginAction *start_at_login_action = nullptr;

signals:
    void ports_updated(QStringList ports);
    void midi_status_changed(QString status, QStringList connected_devices);
    // The MIDI service in use by its name ("JACK"), sent just before each status.
    void midi_service_named(QString name);

private:
    bool _in_range(int index) const;
    // Where the record with this identity stands now; none once it is gone.
    std::optional<int> _position_of(std::uint64_t identity) const;
    MappingEditorDialog *_editor_of(std::uint64_t identity) const;
    void _on_editor_finished(MappingEditorDialog *editor, int result);
    void _save_without_redraw();
    void _create_status_item();
    void _create_app_menu();
    void _show_editor(std::optional<std::uint64_t> identity, const std::optional<Json> &record);
    void _reopen_draft(const Json &draft);
    void _restore_unsaved(const Json &unsaved);
    static QString _drafts_question(const KeptWork &work);
    QString _unsaved_reason() const;
    // What the drafts file held before this run wrote to it.
    const KeptWork &_earlier_drafts();
    // Puts the drafts file back as earlier runs left it, when this run's quit went on to
    // store or discard what it had kept there.
    void _withdraw_drafts();
    // Stops the engine on a thread of its own; false when it did not finish in time.
    bool _stop_engine(std::chrono::milliseconds limit);
    void _add_start_at_login();

    void _take_loaded_profile(const ProfileLoad &load);
    void _on_profile_written(const Json &written, const QString &error);
    // Waits for the profile writes still going, as quitting and reading the file must.
    void _finish_profile_writes();
    void _connect_profile_banner();
    void _show_profile_state();
    // Asked before quitting while the file lacks changes; true when the quit may go on.
    bool _unsaved_changes_allow_quit();

    void _listen_for_encoder(MappingEditorDialog *editor, int controller, const QString &device_name);
    void _hear_for_encoders(int status, int note, int velocity, const QString &timestamp, const QString &device_name);
    QMetaObject::Connection _encoder_watch;

    bool _asking_to_quit = false;
    bool _signal_quit_pending = false;
    bool _quitting = false;
    bool _shut_down = false;
    // An engine whose stop did not finish is still in use by that stop: never destroyed.
    bool _engine_abandoned = false;

    // The profile as the file last held it, to tell whether changes are unsaved.
    Json _written_profile;
    // Set while the file could not be read: it must not be written over.
    bool _saving_blocked = false;
    QString _load_error;
    QString _kept_copy;
    QString _copy_error;
    QString _save_error;
    bool _asking_about_unsaved = false;
    std::optional<KeptWork> _drafts_of_earlier_runs;
    // What this run last wrote to the drafts file.
    std::optional<KeptWork> _drafts_written;
    // Set once a quit has kept the drafts for good.
    bool _kept_drafts_for_quit = false;
};
