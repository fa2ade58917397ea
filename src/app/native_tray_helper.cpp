#include "app/native_tray_helper.h"

#include "app/quit_target.h"
#include "app/tray_icon_images.h"
#include "ui/elided_name.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

const QString DEVICE_PREFIX = QStringLiteral("   ");
const QString TEXT_TITLE = QStringLiteral("K→V");

}

NativeTrayHelper::NativeTrayHelper(QuitTarget *ctrl, QObject *parent)
    : QObject(parent), controller(ctrl)
{
}

NativeTrayHelper::~NativeTrayHelper()
{
    delete status_item;
    delete menu;
}

void NativeTrayHelper::setup_tray(const QString &icon_path)
{
    status_item = new QSystemTrayIcon(this);
    QIcon icon;
    if (QFileInfo(icon_path).isFile())
        icon = _icon_from_svg(icon_path);
    if (icon.isNull()) {
        title = TEXT_TITLE;
        icon = _icon_from_text(title);
    }
    // A mask lets the platform draw the item in the panel's own colours.
    icon.setIsMask(true);
    status_item->setIcon(icon);
    status_item->setToolTip(QStringLiteral("Korvane"));

    menu = new QMenu();
    menu->setToolTipsVisible(true);
    show_item = _make_item(QStringLiteral("Show Main Window"));
    devices_header = _make_label(QStringLiteral("Connected Devices:"));
    quit_item = new QAction(QStringLiteral("Quit Korvane"), this);
    quit_item->setShortcut(QKeySequence(QKeySequence::Quit));
    connect(quit_item, &QAction::triggered, this, &NativeTrayHelper::onQuit);

    menu->addAction(show_item);
    menu->addSeparator();
    menu->addAction(devices_header);
    menu->addSeparator();
    menu->addAction(quit_item);

    status_item->setContextMenu(menu);
    // Linux trays open the menu only on a right click; a left click should too.
    connect(status_item, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    menu->popup(QCursor::pos());
            });
    status_item->show();
}

void NativeTrayHelper::rebuild_device_items(const QStringList &devices)
{
    for (QAction *item : std::as_const(device_items)) {
        menu->removeAction(item);
        item->deleteLater();
    }
    device_items.clear();

    int position = menu->actions().indexOf(devices_header) + 1;
    const QStringList titles = devices.isEmpty() ? QStringList{QStringLiteral("None")} : devices;
    for (const QString &name : titles) {
        // A long name is shortened so the menu keeps its width; hovering shows it whole.
        const QString shown = elided_name(name, menu->fontMetrics());
        QAction *item = _make_label(DEVICE_PREFIX + shown);
        if (shown != name)
            item->setToolTip(name);
        _insert_item(item, position);
        device_items.append(item);
        ++position;
    }
}

void NativeTrayHelper::onShow()
{
    controller->restore_window();
}

void NativeTrayHelper::onQuit()
{
    // The question box must not run inside the menu's own action.
    QuitTarget *ctrl = controller;
    QTimer::singleShot(0, ctrl->quit_context(), [ctrl] { ctrl->request_quit(); });
}

QAction *NativeTrayHelper::_make_item(const QString &text)
{
    auto *item = new QAction(text, this);
    connect(item, &QAction::triggered, this, &NativeTrayHelper::onShow);
    return item;
}

QAction *NativeTrayHelper::_make_label(const QString &text)
{
    // A line that only tells: greyed, it cannot be chosen, so it does not look like a command.
    auto *label = new QAction(text, this);
    label->setEnabled(false);
    return label;
}

void NativeTrayHelper::_insert_item(QAction *item, int position)
{
    const QList<QAction *> items = menu->actions();
    menu->insertAction(position < items.size() ? items.at(position) : nullptr, item);
}

QIcon NativeTrayHelper::_icon_from_svg(const QString &icon_path)
{
    return tray_icon_from_svg(icon_path);
}

QIcon NativeTrayHelper::_icon_from_text(const QString &text)
{
    return tray_icon_from_text(text);
}
