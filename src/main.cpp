#include "app/app_controller.h"
#include "app/appearance.h"
#include "app/color_scheme_watcher.h"
#include "app/command_line.h"
#include "app/global_quit_interceptor.h"
#include "app/quit_signal_notifier.h"
#include "app/single_instance.h"
#include "platform/application_id.h"
#include "platform/process_identity.h"
#include "ui/main_window.h"
#include "utils/console.h"

#include <QApplication>
#include <QFont>
#include <QVariant>

int main(int argc, char *argv[])
{
    // Answered before the toolkit starts, so they work without a display.
    const CommandLine options = read_command_line(argc, argv);
    if (!options.print_and_exit.isEmpty()) {
        print_line(options.print_and_exit);
        return 0;
    }

    set_process_identity("Korvane");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.fonts.warning=false");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QGuiApplication::setDesktopFileName(QLatin1String(APPLICATION_ID));
    app.setProperty(ALLOW_QUIT_PROPERTY, false);
    QApplication::setFont(QFont(QStringLiteral(".AppleSystemUIFont"), 13));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    // A copy still busy starting may not answer in time; it still must not get a twin.
    if (!instance.claim() && instance.running_elsewhere()) {
        // A start at login finding a copy already running leaves its window alone.
        if (options.background) {
            print_line(QStringLiteral("[Controller] Already running"));
            return 0;
        }
        instance.ask_running_to_show();
        print_line(QStringLiteral("[Controller] Already running: showing its window"));
        return 0;
    }

    // A terminal's Ctrl+C or a logout quits the ordinary way, so shutdown runs.
    QuitSignalNotifier quit_signals;
    QObject::connect(&quit_signals, &QuitSignalNotifier::quit_requested, &app, [] { QCoreApplication::quit(); });

    ColorSchemeWatcher color_scheme;
    QObject::connect(&color_scheme, &ColorSchemeWatcher::color_scheme_changed, &app, handle_theme_change);
    handle_theme_change(color_scheme.current());

    AppController controller(&app);
    app.setProperty(CONTROLLER_PROPERTY, QVariant::fromValue<QObject *>(&controller));
    GlobalQuitInterceptor quit_interceptor(&controller);
    app.installEventFilter(&quit_interceptor);
    // Starting the program again is an explicit wish to see the window, editors or not.
    QObject::connect(&instance, &SingleInstance::activation_requested, &controller,
                     &AppController::restore_window);

    // In the background the tray icon is all there is until the window is asked for.
    if (!options.background)
        controller.window->show();
    const int code = QApplication::exec();
    app.setProperty(CONTROLLER_PROPERTY, QVariant());
    return code;
}
