#pragma once

#include "app/dispatch_table.h"
#include "ui/theme.h"
#include "utils/config.h"

#include <QMainWindow>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QStringList>

class CardListKeys;
class MappingCard;
class MappingFilter;
class MappingListBuilder;
class MidiLed;
class ProfileBanner;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTimer;
class QSvgWidget;

// The one main window: a sidebar with the two views, a MIDI status header, the mapping list
// and the Live Monitor. It draws what it is handed and turns clicks into requests.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int LOG_LIMIT = 100;
    // New Live Monitor rows and the MIDI light wait this long (about one frame), so that
    // drawing them never takes the processor from the scripts the same message starts.
    static constexpr int LOG_FLUSH_MS = 16;
    // From this many mappings on, a filter field stands above the list.
    static constexpr int FILTER_MIN_MAPPINGS = 10;

    MainWindow();

    void switch_tab(int index);
    void set_logo(const QString &path);
    void update_midi_status(const QString &status, const QStringList &device_names);
    // The MIDI service in use ("JACK"), named in the status's tooltips; empty when none answered.
    void set_midi_service(const QString &name);
    // The cards follow in slices; `mapping_builder` tells when the last is in place.
    void render_mappings(const MappingList &mappings, const QMap<int, bool> &validity_map = {});
    void set_mapping_validity(int index, bool valid);
    void show_normal();
    // Marks the list while the profile on disk lacks changes made here.
    void set_unsaved(bool unsaved);
    // Takes the keyboard to the filter field, when the list is long enough to have one.
    void focus_filter();

    QWidget *sidebar;
    QSvgWidget *logo_widget;
    QPushButton *btn_mappings;
    QPushButton *btn_monitor;
    QPointer<MidiLed> midi_led;
    QLabel *status_dot;
    QLabel *status_label;
    QPushButton *retry_btn;
    ProfileBanner *profile_banner;
    QStackedWidget *stack;
    QPushButton *add_btn;
    QLabel *unsaved_label;
    QListWidget *mapping_list;
    MappingListBuilder *mapping_builder;
    QListWidget *log_list;
    QPushButton *clear_log_btn;
    QLineEdit *filter_input;
    QWidget *empty_hint;
    MappingFilter *mapping_filter;
    QTimer *log_flush_timer;

public slots:
    void add_log_entry(int status, int note, int velocity, const QString &timestamp,
                       const QString &device_name);
    // A message the program sent to a device (a pad's light), shown as its own row.
    void add_outgoing_entry(int status, int note, int velocity, const QString &timestamp,
                            const QString &device_name);
    // A script of the mapping with this identity ended: its card shows how, and a failure
    // gets a Live Monitor row with the first line of `text`, its error.
    void show_script_result(quint64 mapping, bool success, const QString &text);

signals:
    void add_mapping_requested();
    void edit_mapping_requested(int index);
    void test_mapping_requested(int index);
    void delete_mapping_requested(int index);
    void toggle_device_lock_requested(int index);
    void retry_midi_requested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _add_shortcuts();
    QWidget *_build_sidebar();
    QWidget *_build_header();
    QWidget *_build_mappings_view();
    QWidget *_build_monitor_view();
    QWidget *_build_empty_hint(QWidget *parent);
    void _explain_empty_list();
    void _show_list_extras(const MappingList &mappings);
    void _apply_status_colour();
    void _wire_card(MappingCard *card, int i);
    void _confirm_delete(int index);
    void _clear_log();
    void _flush_log_entries();
    void _schedule_log_flush();
    bool _log_seen() const;

    struct LogEvent {
        int status;
        int note;
        int velocity;
        QString timestamp;
        QString device_name;
        bool outgoing = false;
        // A script's failure rather than a message: the mapping's name and its error.
        bool failed = false;
        QString mapping_name{};
        QString error_line{};
    };
    QStringList _fired_by(const LogEvent &event) const;
    // Events not yet shown as rows, oldest first.
    QList<LogEvent> pending_log_;
    CardListKeys *card_keys_ = nullptr;
    // The drawn list compiled as the dispatch reads it, so a monitor row can name what it ran.
    DispatchTable fired_table_;
    QStringList mapping_names_;
    QHash<quint64, QString> names_by_identity_;
    QLabel *empty_title_ = nullptr;
    QLabel *empty_text_ = nullptr;
    QPushButton *empty_add_ = nullptr;
    // The colour of the MIDI status, kept as a role so an appearance change can re-apply it.
    QString Theme::*status_role_ = &Theme::CLR_MUTED;
    QString midi_service_;
};
