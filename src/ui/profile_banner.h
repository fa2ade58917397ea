#pragma once

#include "ui/theme.h"

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;

// A strip under the window's header that says what went wrong with the profile file
// and offers what can be done about it. It never blocks: the list stays usable.
class ProfileBanner : public QFrame {
    Q_OBJECT

public:
    explicit ProfileBanner(QWidget *parent = nullptr);

    // The file could not be read; saving waits for the user's choice.
    void show_load_error(const QString &error, const QString &kept_copy, const QString &copy_error);
    // The file was read, but some values differ from what was written.
    void show_read_changes(const QStringList &problems, const QString &kept_copy, const QString &copy_error);
    void show_save_error(const QString &reason);
    void show_notice(const QString &text);
    // Set to be seen with the profile's load error (drawn once the window is).
    bool shows_load_error() const;
    void setVisible(bool visible) override;

    QLabel *message;
    QPushButton *reload_btn;
    QPushButton *start_new_btn;
    QPushButton *retry_btn;
    QPushButton *dismiss_btn;

signals:
    void reload_requested();
    void start_new_requested();
    void retry_save_requested();
    // Shown, hidden or given another message.
    void state_changed();

private:
    void _show(const QString &text, QString Theme::*role, const QList<QPushButton *> &buttons);
};
