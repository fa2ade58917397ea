#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (Ctrl+C, a logout, a closed terminal) into a signal delivered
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

    // Until the event loop runs, nobody could act on a signal and nothing has been typed
    // yet: the signals keep their default effect (the process ends) until then.
    void end_process_until_loop_runs();

signals:
    void quit_requested(int signal_number);

private:
    void _on_readable();

    QSocketNotifier *notifier_ = nullptr;
};
