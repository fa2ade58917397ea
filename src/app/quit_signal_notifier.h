#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM (Ctrl+C in a terminal, a logout) into a signal delivered
// on the thread that owns this object, so the program can quit the ordinary way and
// run its shutdown. Only one may exist at a time; it restores the default handlers
// when it is destroyed.
class QuitSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit QuitSignalNotifier(QObject *parent = nullptr);
    ~QuitSignalNotifier() override;

    // False when the handlers could not be installed; the signals then keep their
    // default effect.
    bool is_active() const { return notifier_ != nullptr; }

signals:
    void quit_requested(int signal_number);

private:
    void _on_readable();

    QSocketNotifier *notifier_ = nullptr;
};
