/*
 * Hooks one start-at-login action into both the tray menu and the application menu, which must
 * exist first.
 */
#include "app/app_controller.h"

#include "app/native_tray_helper.h"
#include "app/start_at_login_action.h"

#include <QMenu>

void AppController::_add_start_at_login()
{
    start_at_login_action = new StartAtLoginAction(this);
    start_at_login_action->add_to(tray_helper->menu, tray_helper->quit_item);
    start_at_login_action->add_to(app_menu, quit_action);
}
