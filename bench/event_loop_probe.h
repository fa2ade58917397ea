#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A heartbeat on the event loop: a 1 ms timer whose longest gap between two beats is the
// longest time the GUI thread did not get back to its loop.
class EventLoopProbe : public QObject {
public:
    EventLoopProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }

    void start()
    {
        clock_.start();
        last_ = 0;
        longest_ = 0;
        timer_.start();
    }

    // The longest gap so far, including the one still open.
    double longest_ms() const
    {
        return static_cast<double>(std::max(longest_, clock_.nsecsElapsed() - last_)) / 1e6;
    }

    void stop() { timer_.stop(); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};
