#include "app/app_controller.h"
#include "app/appearance.h"
#include "app/application_icon.h"
#include "app/color_scheme_watcher.h"
#include "app/command_line.h"
#include "app/global_quit_interceptor.h"
#include "app/quit_signal_notifier.h"
#include "app/single_instance.h"
#include "platform/application_id.h"
#include "platform/process_identity.h"
#include "ui/main_window.h"
#include "ui/typography.h"
#include "utils/applescript.h"
#include "utils/console.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QVariant>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a session bus address libdbus would look for the user's bus socket and, on
// X11, launch a bus of its own that outlives the program. The address is settled here
// once, for this process and the scripts it starts.
void prevent_session_bus_autolaunch()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QFileInfo user_bus(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"));
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && user_bus.exists() && !user_bus.isFile()
        && !user_bus.isDir())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(user_bus.filePath()));
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

int report_running_copy(const SingleInstance &instance, bool background)
{
    const qint64 pid = instance.running_pid();
    if (pid == 0) {
        print_line(QStringLiteral("[Controller] Cannot take the single-copy lock; not starting a second copy"));
        return 1;
    }
    // A start at login finding a copy already running leaves its window alone.
    if (background) {
        print_line(QStringLiteral("[Controller] Already running (process %1)").arg(pid));
        return 0;
    }
    if (instance.ask_running_to_show() == SingleInstance::Answer::Shown) {
        print_line(QStringLiteral("[Controller] Already running (process %1): showing its window").arg(pid));
        return 0;
    }
    print_line(QStringLiteral("[Controller] Already running (process %1), but it did not answer; "
                              "not starting a second copy")
                   .arg(pid));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Under a file-size limit the default action would end the program at the first line
    // printed to a full log; ignored, that write fails and the line is dropped.
    std::signal(SIGXFSZ, SIG_IGN);
    // Answered before the toolkit starts, so they work without a display.
    const CommandLine options = read_command_line(argc, argv);
    if (!options.print_and_exit.isEmpty()) {
        if (options.exit_status != 0) {
            std::fprintf(stderr, "%s\n", options.print_and_exit.toLocal8Bit().constData());
            return options.exit_status;
        }
        print_line(options.print_and_exit);
        return 0;
    }

    set_process_identity("Korvane");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.fonts.warning=false");

    prevent_session_bus_autolaunch();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QGuiApplication::setDesktopFileName(QLatin1String(APPLICATION_ID));
    QApplication::setWindowIcon(application_icon());
    app.setProperty(ALLOW_QUIT_PROPERTY, false);
    QApplication::setFont(application_font());
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);

    // A terminal's Ctrl+C, a logout or a closed terminal quits the program's own way, so
    // shutdown runs; before the event loop runs they end the process at once.
    QuitSignalNotifier quit_signals;
    quit_signals.end_process_until_loop_runs();

    const QString lock_folder = SingleInstance::default_folder();
    SingleInstance instance(lock_folder);
    if (lock_folder.isEmpty()) {
        // Anywhere others can write, they could hold the lock first and keep the program out.
        print_line(QStringLiteral("[Controller] No private runtime folder for the single-copy lock "
                                  "(XDG_RUNTIME_DIR); running without it"));
    } else if (!instance.claim()) {
        if (instance.held_elsewhere())
            return report_running_copy(instance, options.background);
        // A runtime folder that takes no new file (full, read-only) must not keep the user
        // from the program; only the second start's check is lost.
        print_line(QStringLiteral("[Controller] Cannot make the single-copy lock %1; running without it")
                       .arg(instance.lock_path()));
    }

    ColorSchemeWatcher color_scheme;
    QObject::connect(&color_scheme, &ColorSchemeWatcher::color_scheme_changed, &app, handle_theme_change);
    handle_theme_change(color_scheme.current());

    AppController controller(&app);
    app.setProperty(CONTROLLER_PROPERTY, QVariant::fromValue<QObject *>(&controller));
    QObject::connect(&quit_signals, &QuitSignalNotifier::quit_requested, &controller,
                     &AppController::quit_on_signal);
    // A logout may not wait for an answer; the editors are kept as drafts meanwhile.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &controller, &AppController::save_drafts);
    controller.save_drafts_at_abrupt_exit();
    GlobalQuitInterceptor quit_interceptor(&controller);
    app.installEventFilter(&quit_interceptor);
    // Starting the program again is an explicit wish to see the window, editors or not.
    QObject::connect(&instance, &SingleInstance::activation_requested, &controller,
                     &AppController::restore_window);

    // In the background the tray icon is all there is until the window is asked for.
    if (!options.background)
        controller.window->show();
    QTimer::singleShot(0, &controller, &AppController::offer_drafts);
    QTimer::singleShot(0, &controller, [] { start_script_runner(); });
    const int code = QApplication::exec();
    app.setProperty(CONTROLLER_PROPERTY, QVariant());
    instance.release();
    // Shutdown has ended the scripts and given the MIDI service its bounded time. A thread
    // still inside a MIDI call of a hung service, or a script thread collecting its killed
    // child, must neither delay the end nor meet destructors pulling memory from under it.
    flush_printed_lines(std::chrono::milliseconds(300));
    std::_Exit(code);
}
