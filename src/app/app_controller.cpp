#include "app/app_controller.h"

#include "app/resource_path.h"
#include "engine/midi_engine.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "utils/applescript.h"
#include "utils/console.h"
#include "utils/profile_writer.h"
#include "utils/script_stop.h"
#include "utils/syntax_check_queue.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QMap>
#include <QMessageBox>
#include <QMutexLocker>

namespace {

// The platform's own MIDI, brought up on the engine's watcher thread so that the window shows
// at once even when no MIDI service answers.
MidiEngineOptions platform_engine_options()
{
    MidiEngineOptions options;
    options.first_init_on_start = true;
    return options;
}

} // namespace

AppController::AppController(QApplication *application, const EngineFactory &make_engine)
    : app(application)
{
    allow_scripts();
    remove_stale_profile_files();
    profile_writer = new ProfileWriter(
        [this](const Json &written, const QString &error) { _on_profile_written(written, error); }, this);
    const ProfileLoad load = read_profile();
    profile = load.profile;
    {
        QMutexLocker lock(&_dispatch_lock);
        mappings = mappings_from_profile(profile);
        mappings_changed();
    }

    window = new MainWindow();
    syntax_checks = new SyntaxCheckQueue(this);
    connect(syntax_checks, &SyntaxCheckQueue::checked, window, &MainWindow::set_mapping_validity);
    _take_loaded_profile(load);
    _connect_profile_banner();
    logo_path = resource_path(QStringLiteral("assets/Logo_Grey.svg"));
    if (QFileInfo::exists(logo_path))
        window->set_logo(logo_path);
    refresh_mapping_list();

    midi = make_engine ? make_engine() : std::make_unique<MIDIEngine>(platform_engine_options());
    midi->on_message = [this](int status, int note, int velocity, const QString &timestamp,
                              const QString &device_name) {
        handle_midi_input(status, note, velocity, timestamp, device_name);
    };
    // The Live Monitor shows each light sent. Nothing is sent once the engine has stopped,
    // and the engine stops before the window goes, so a queued row always finds its window.
    send_feedback = [feedback = midi->feedback(), shown = QPointer<MainWindow>(window)](const QString &device,
                                                                                        const MidiBytes &message) {
        if (!feedback->send(device, message))
            return;
        const QString timestamp = MIDIEngine::format_timestamp(std::time(nullptr));
        QMetaObject::invokeMethod(
            shown.data(),
            [shown, message, timestamp, device] {
                if (shown)
                    shown->add_outgoing_entry(message[0], message[1], message[2], timestamp, device);
            },
            Qt::QueuedConnection);
    };
    midi->on_ports_changed = [this](const QStringList &ports) { _on_engine_ports_changed(ports); };
    midi->on_midi_status_changed = [this](const QString &status, const QStringList &connected_devices) {
        _on_engine_status_changed(status, connected_devices);
    };

    connect(this, &AppController::midi_received, window, &MainWindow::add_log_entry);
    connect(this, &AppController::midi_learn_captured, this, &AppController::_apply_midi_learn);
    connect(this, &AppController::ports_updated, this, &AppController::_update_tray_devices);
    connect(this, &AppController::midi_service_named, window, &MainWindow::set_midi_service);
    connect(this, &AppController::midi_status_changed, window, &MainWindow::update_midi_status);
    // Script results arrive on the threads that ran them.
    connect(this, &AppController::script_finished, window, &MainWindow::show_script_result, Qt::QueuedConnection);

    // An engine that initialises on start publishes its first status when that ends; until
    // then the header keeps its "Initializing..." state.
    if (!midi->first_init_on_start())
        midi->_notify_status();

    connect(window, &MainWindow::add_mapping_requested, this, &AppController::add_mapping);
    connect(window, &MainWindow::edit_mapping_requested, this, &AppController::edit_mapping);
    connect(window, &MainWindow::test_mapping_requested, this, &AppController::test_mapping);
    connect(window, &MainWindow::delete_mapping_requested, this, &AppController::delete_mapping);
    connect(window, &MainWindow::toggle_device_lock_requested, this, &AppController::toggle_device_lock);
    connect(window, &MainWindow::retry_midi_requested, this, &AppController::_retry_midi);

    connect(app, &QCoreApplication::aboutToQuit, this, &AppController::shutdown);

    // Linux has no activation policy; a window of its own is all the program needs.
    _create_status_item();
    _create_app_menu();
    _add_start_at_login();

    {
        QMutexLocker lock(&_dispatch_lock);
        open_dialogs.clear();
    }
    midi->start();
}

AppController::~AppController()
{
    // The engine goes first: once it is gone no thread can reach the editors or the window.
    if (_engine_abandoned)
        static_cast<void>(midi.release());
    midi.reset();
    {
        QMutexLocker lock(&_dispatch_lock);
        open_dialogs.clear();
    }
    delete window;
}

void AppController::_on_engine_ports_changed(const QStringList &ports)
{
    emit ports_updated(ports);
}

void AppController::_on_engine_status_changed(const QString &status, const QStringList &connected_devices)
{
    emit midi_service_named(midi->service_name());
    emit midi_status_changed(status, connected_devices);
}

void AppController::_retry_midi()
{
    midi->retry_midi();
}

bool AppController::_in_range(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < mappings.size();
}

std::optional<int> AppController::_position_of(std::uint64_t identity) const
{
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        if (mappings[i].identity == identity)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void AppController::test_mapping(int index)
{
    if (!_in_range(index))
        return;
    const Mapping &mapping = mappings[static_cast<std::size_t>(index)];
    run_script_async(record_text(mapping.record, "script"), mapping.identity,
                     reporting(mapping.identity, manual_reply(mapping)));
}

void AppController::delete_mapping(int index)
{
    if (!_in_range(index))
        return;
    {
        QMutexLocker lock(&_dispatch_lock);
        mappings.erase(mappings.begin() + index);
        mappings_changed();
    }
    save_and_refresh();
}

void AppController::toggle_device_lock(int index)
{
    if (!_in_range(index))
        return;
    const Mapping &mapping = mappings[static_cast<std::size_t>(index)];
    if (!mapping.record.is_object()) {
        // A hand-edited entry that is no record has no device to lock; the redraw puts
        // the card's padlock back.
        refresh_mapping_list();
        return;
    }
    const std::uint64_t identity = mapping.identity;

    if (record_bool(mapping.record, "device_locked", false)) {
        {
            QMutexLocker lock(&_dispatch_lock);
            mappings[static_cast<std::size_t>(index)].record["device_locked"] = false;
            mappings_changed();
        }
        _save_without_redraw();
        return;
    }
    if (!record_text(mapping.record, "device").isEmpty()) {
        {
            QMutexLocker lock(&_dispatch_lock);
            mappings[static_cast<std::size_t>(index)].record["device_locked"] = true;
            mappings_changed();
        }
        _save_without_redraw();
        return;
    }

    const QStringList devices = midi->get_connected_devices();
    if (devices.isEmpty()) {
        QMessageBox::warning(window, QStringLiteral("No Device Available"),
                             QStringLiteral("There are no MIDI devices connected.\n"
                                            "Connect a device and try again to associate this mapping."));
        save_and_refresh();
        return;
    }

    bool confirmed = false;
    const QString choice = QInputDialog::getItem(window, QStringLiteral("Associate Device"),
                                                 QStringLiteral("Select a device to associate with this mapping:"),
                                                 devices, 0, false, &confirmed);
    // The list may have changed while the choice was open: change the record asked
    // about, wherever it stands now, or nothing when it is gone.
    const std::optional<int> position = _position_of(identity);
    if (confirmed && !choice.isEmpty() && position) {
        QMutexLocker lock(&_dispatch_lock);
        Json &record = mappings[static_cast<std::size_t>(*position)].record;
        record["device"] = choice.toStdString();
        record["device_locked"] = true;
        mappings_changed();
    }
    save_and_refresh();
}

void AppController::_save_without_redraw()
{
    profile["mappings"] = mappings_to_json(mappings);
    // An unreadable file is never written over; the changes wait for the user's choice.
    if (!_saving_blocked)
        profile_writer->write(profile);
    _show_profile_state();
}

void AppController::save_and_refresh()
{
    _save_without_redraw();
    refresh_mapping_list();
}

void AppController::refresh_mapping_list()
{
    // Checks answered at once are drawn with the list; a card whose check needs the
    // compiler's process shows no warning until its result arrives.
    QMap<int, bool> validity_map;
    QHash<QString, QList<int>> waiting;
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        const QString script = record_text(mappings[i].record, "script");
        if (const std::optional<ScriptResult> known = known_syntax_check(script))
            validity_map.insert(static_cast<int>(i), known->success);
        else
            waiting[script].append(static_cast<int>(i));
    }
    window->render_mappings(mappings, validity_map);
    syntax_checks->check(std::move(waiting));
}

