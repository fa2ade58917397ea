#pragma once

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

    QLabel *message;
    QPushButton *reload_btn;
    QPushButton *start_new_btn;
    QPushButton *retry_btn;
    QPushButton *dismiss_btn;

signals:
    void reload_requested();
    void start_new_requested();
    void retry_save_requested();

private:
    void _show(const QString &text, const QString &colour, const QList<QPushButton *> &buttons);
};
