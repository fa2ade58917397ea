#pragma once

#include <QAction>

class QMenu;

// The checkable "Start at Login" entry. One action serves every menu it is added to;
// its check mark is read from disk each time one of those menus opens, so a change
// made elsewhere (the desktop's session settings, a deleted file) shows at once.
class StartAtLoginAction : public QAction {
    Q_OBJECT
public:
    explicit StartAtLoginAction(QObject *parent = nullptr);

    // Adds the entry to `menu` before `before` (at the end when null).
    void add_to(QMenu *menu, QAction *before);
    void refresh();

private:
    void _on_toggled(bool checked);
};
