#include "app/global_quit_interceptor.h"

#include "app/quit_target.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>

bool quit_allowed()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->property(ALLOW_QUIT_PROPERTY).toBool();
}

void set_quit_allowed()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(ALLOW_QUIT_PROPERTY, true);
}

GlobalQuitInterceptor::GlobalQuitInterceptor(QuitTarget *ctrl) : QObject(nullptr), _ctrl(ctrl) {}

bool GlobalQuitInterceptor::eventFilter(QObject *, QEvent *event)
{
    QuitTarget *ctrl = _ctrl;
    switch (event->type()) {
    case QEvent::Quit:
        // The toolkit's own handling would first close every window, and gives up on
        // the quit when one refuses: the main window only hides, and a tray host's
        // icon is a window of its own. A quit that goes ahead takes the program's path.
        if (quit_allowed() || (!ctrl->has_open_editors() && !ctrl->has_unsaved_changes())) {
            ctrl->quit_now();
            return true;
        }
        // Asking here would run a nested loop inside the event's delivery.
        QTimer::singleShot(0, ctrl->quit_context(), [ctrl] { ctrl->request_quit(); });
        return true;
    case QEvent::ApplicationActivate:
        if (ctrl->main_window_hidden_or_minimised() && !ctrl->has_open_editors())
            QTimer::singleShot(0, ctrl->quit_context(), [ctrl] {
                // A click on the tray icon opens its menu, which activates the program
                // too: that menu is what the user asked for, not the window.
                if (!QApplication::activePopupWidget())
                    ctrl->restore_window();
            });
        return false;
    default:
        return false;
    }
}
