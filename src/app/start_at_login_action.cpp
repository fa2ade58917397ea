/*
 * Shows whether the login item is enabled as a check mark and changes it on a click, reading the
 * state back afterwards.
 */
#include "app/start_at_login_action.h"

#include "platform/login_item.h"

#include <QMenu>

StartAtLoginAction::StartAtLoginAction(QObject *parent)
    : QAction(QStringLiteral("Start at Login"), parent)
{
    setCheckable(true);
    refresh();
    // Uses triggered rather than toggled, which setChecked in refresh also emits: a mere refresh
    // would then write the login item.
    connect(this, &QAction::triggered, this, &StartAtLoginAction::_on_toggled);
}

void StartAtLoginAction::add_to(QMenu *menu, QAction *before)
{
    menu->insertAction(before, this);
    connect(menu, &QMenu::aboutToShow, this, &StartAtLoginAction::refresh);
}

void StartAtLoginAction::refresh()
{
    setChecked(login_item_enabled());
}

void StartAtLoginAction::_on_toggled(bool checked)
{
    set_login_item_enabled(checked);
    // After a failure the mark goes back to what is really on disk.
    refresh();
}
