#pragma once

#include <QObject>

class QuitTarget;

// Dynamic property on the application: true once a quit has been decided, so the
// application's own Quit event passes. Missing reads as false.
inline constexpr char ALLOW_QUIT_PROPERTY[] = "_allow_quit";

bool quit_allowed();
void set_quit_allowed();

// Sits in front of every application event so that no quit, whatever its source,
// ends the program while editors are still open.
class GlobalQuitInterceptor : public QObject {
    Q_OBJECT
public:
    explicit GlobalQuitInterceptor(QuitTarget *ctrl);

    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    QuitTarget *_ctrl;
};
