#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;
class QuitTarget;

// The status item: lists the connected devices and offers Show and Quit even
// while the main window is hidden. Without a tray host the menu still exists and
// the program carries on.
class NativeTrayHelper : public QObject {
    Q_OBJECT
public:
    static constexpr int ICON_WIDTH = 46;
    static constexpr int ICON_HEIGHT = 20;

    explicit NativeTrayHelper(QuitTarget *controller, QObject *parent = nullptr);
    ~NativeTrayHelper() override;

    void setup_tray(const QString &icon_path);
    // Replaces the device entries below the header; an empty list reads "   None".
    void rebuild_device_items(const QStringList &devices);

    void onShow();
    void onQuit();

    QuitTarget *controller;
    QSystemTrayIcon *status_item = nullptr;
    QMenu *menu = nullptr;
    QAction *show_item = nullptr;
    QAction *devices_header = nullptr;
    QAction *quit_item = nullptr;
    QList<QAction *> device_items;
    // Drawn in place of the icon when there is no icon file; empty otherwise.
    QString title;

private:
    QAction *_make_item(const QString &text);
    QAction *_make_label(const QString &text);
    void _insert_item(QAction *item, int position);
    static QIcon _icon_from_svg(const QString &icon_path);
    static QIcon _icon_from_text(const QString &text);
};
