#pragma once

#include <QSet>
#include <QString>

#include <mutex>

// Remembers which explanations were already printed, so that a line repeated by every
// press of a pad is printed once. Safe to call from any thread.
class PrintedOnce {
public:
    // True the first time `key` is asked about.
    bool first(const QString &key);

private:
    std::mutex _mutex;
    QSet<QString> _seen;
};
