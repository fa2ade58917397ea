#pragma once

#include "utils/config.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Writes the profile on a thread of its own, so that a disk that is slow to flush never
// holds the window still. A write that ends within a short wait is reported before
// write() returns, so a save usually looks as it did when it was done in place; a slower
// one is reported on the thread of this object when it ends. Profiles handed over while
// one is being written are written in order, the newest last.
class ProfileWriter : public QObject {
    Q_OBJECT

public:
    using Written = std::function<void(const Json &profile, const QString &error)>;
    // Writes one profile; false with the reason in *error.
    using Save = std::function<bool(const Json &profile, QString *error)>;

    explicit ProfileWriter(Written on_written, QObject *parent = nullptr, Save save = save_profile);
    // Every profile handed over is written before the writer goes.
    ~ProfileWriter() override;
    ProfileWriter(const ProfileWriter &) = delete;
    ProfileWriter &operator=(const ProfileWriter &) = delete;

    void write(const Json &profile);
    // Waits until every profile handed over is written and reported; false when the
    // limit passed first.
    bool finish(std::chrono::milliseconds limit);
    // How long write() waits for its profile to be written before returning.
    void set_wait(std::chrono::milliseconds wait) { _wait = wait; }

private:
    struct Result {
        Json profile;
        QString error;
    };

    void _run();
    // Reports the writes that ended, in order.
    void _report();

    Written _on_written;
    Save _save;
    std::chrono::milliseconds _wait{10};
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Json> _queue;
    std::deque<Result> _results;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;
};
