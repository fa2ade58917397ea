#include "app/app_controller.h"

#include "app/global_quit_interceptor.h"
#include "app/native_tray_helper.h"
#include "app/resource_path.h"
#include "engine/midi_engine.h"
#include "ui/about_dialog.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "utils/console.h"
#include "utils/script_stop.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Quitting must end the process within a second, whatever state it is in.
constexpr std::chrono::milliseconds VALUE_WORKER_LIMIT{200};
constexpr std::chrono::milliseconds ENGINE_STOP_LIMIT{500};

} // namespace

QObject *AppController::quit_context()
{
    return this;
}

bool AppController::has_open_editors() const
{
    return !open_dialogs.isEmpty();
}

bool AppController::main_window_hidden_or_minimised() const
{
    return !window->isVisible() || window->isMinimized();
}

void AppController::request_quit()
{
    if (_quitting)
        return;
    if (open_dialogs.isEmpty()) {
        if (_unsaved_changes_allow_quit())
            quit_now();
        return;
    }
    // A second request while the question is open waits for its answer.
    if (_asking_to_quit)
        return;

    window->show_normal();
    QWidget *latest = dynamic_cast<MappingEditorDialog *>(open_dialogs.last().dialog);
    if (latest) {
        latest->raise();
        latest->activateWindow();
    }
    _asking_to_quit = true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        latest ? latest : window, QStringLiteral("Unsaved Mappings"),
        QStringLiteral("You have unsaved mapping editor(s) open. Save before quitting?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    _asking_to_quit = false;
    // A quit that could not wait for the answer has already kept the editors as drafts.
    if (_quitting || (answer != QMessageBox::Save && answer != QMessageBox::Discard))
        return;

    // Each finish handler stores its record (or not) and removes its own entry.
    QList<QPointer<MappingEditorDialog>> editors;
    for (const OpenDialog &entry : std::as_const(open_dialogs))
        editors << dynamic_cast<MappingEditorDialog *>(entry.dialog);
    for (const QPointer<MappingEditorDialog> &editor : std::as_const(editors)) {
        if (!editor)
            continue;
        if (answer == QMessageBox::Save)
            editor->accept();
        else
            editor->reject();
    }
    if (_unsaved_changes_allow_quit())
        quit_now();
}

void AppController::quit_now()
{
    if (_quitting)
        return;
    _quitting = true;
    set_quit_allowed();
    // Not QCoreApplication::quit: that first closes every window and gives up when one
    // refuses, and the main window never closes, it hides. Without a running loop
    // there is nothing to end, and exit() would end every loop started later.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void AppController::quit_without_asking()
{
    if (_quitting)
        return;
    // A write still going decides whether the changes are on disk.
    _finish_profile_writes();
    save_drafts();
    _kept_drafts_for_quit = true;
    quit_now();
}

void AppController::quit_on_signal(int signal_number)
{
    if (signal_number == SIGHUP || _asking_to_quit || _asking_about_unsaved || _signal_quit_pending) {
        quit_without_asking();
        return;
    }
    // The question must not run inside the signal's delivery.
    _signal_quit_pending = true;
    QTimer::singleShot(0, this, [this] {
        _signal_quit_pending = false;
        _finish_profile_writes();
        save_drafts();
        request_quit();
        // Answered: what was kept is stored, discarded on purpose, or still here.
        if (!_kept_drafts_for_quit)
            _withdraw_drafts();
    });
}

void AppController::shutdown()
{
    if (_shut_down)
        return;
    _shut_down = true;
    print_line(QStringLiteral("[Controller] Graceful shutdown..."));
    _finish_profile_writes();
    // Values still queued are dropped and no script starts from here on; the scripts
    // still running end now, each with everything it started.
    end_all_scripts();
    if (!stop_dispatch(VALUE_WORKER_LIMIT))
        print_line(QStringLiteral("[Controller] A value worker did not end in time; not waiting for it."));
    if (!_stop_engine(ENGINE_STOP_LIMIT))
        print_line(QStringLiteral("[Controller] The MIDI service did not answer in time; not waiting for it."));
}

bool AppController::_stop_engine(std::chrono::milliseconds limit)
{
    struct Stop {
        std::mutex mutex;
        std::condition_variable done_changed;
        bool done = false;
    };
    auto stop = std::make_shared<Stop>();
    MIDIEngine *engine = midi.get();
    try {
        std::thread([engine, stop] {
            engine->shutdown();
            std::lock_guard<std::mutex> hold(stop->mutex);
            stop->done = true;
            stop->done_changed.notify_all();
        }).detach();
    } catch (const std::system_error &error) {
        print_line(QStringLiteral("[Controller] Could not start a thread: %1").arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
    std::unique_lock<std::mutex> hold(stop->mutex);
    if (stop->done_changed.wait_for(hold, limit, [&stop] { return stop->done; }))
        return true;
    _engine_abandoned = true;
    return false;
}

void AppController::restore_window()
{
    // Linux cannot pull a program in front of another; raising the window is the nearest.
    window->raise();
    window->activateWindow();
    if (main_window_hidden_or_minimised())
        QTimer::singleShot(0, window, &MainWindow::show_normal);
}

void AppController::show_about_dialog()
{
    if (about_dialog && about_dialog->isVisible()) {
        about_dialog->raise();
        about_dialog->activateWindow();
        return;
    }
    // A closed dialog goes away, so the next one picks up the appearance then in force.
    about_dialog = new AboutDialog(window, logo_path);
    about_dialog->setAttribute(Qt::WA_DeleteOnClose);
    about_dialog->show();
}

void AppController::_create_status_item()
{
    tray_logo_path = resource_path(QStringLiteral("assets/Tray_Logo_Grey.svg"));
    tray_helper = new NativeTrayHelper(this, this);
    tray_helper->setup_tray(tray_logo_path);
}

void AppController::_create_app_menu()
{
    menu_bar = new QMenuBar();
    app_menu = menu_bar->addMenu(QStringLiteral("Korvane"));
    about_action = new QAction(QStringLiteral("About Korvane"), window);
    about_action->setMenuRole(QAction::AboutRole);
    connect(about_action, &QAction::triggered, this, &AppController::show_about_dialog);
    app_menu->addAction(about_action);
    // macOS puts Quit into this menu by itself; elsewhere it has to be added.
    quit_action = new QAction(QStringLiteral("Quit Korvane"), window);
    quit_action->setMenuRole(QAction::QuitRole);
    quit_action->setShortcut(QKeySequence(QKeySequence::Quit));
    // Every window's Ctrl+Q, editors included; the shortcut recorder takes it back while
    // it records.
    quit_action->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit_action, &QAction::triggered, this, [this] { QTimer::singleShot(0, this, &AppController::request_quit); });
    app_menu->addAction(quit_action);
    window->setMenuBar(menu_bar);
}
