#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Counts detached threads that work on an object, so that the object's destructor can
// wait for the last of them. Held through a shared pointer: a thread reports its end
// here after its last touch of the object, when the object may already be going.
class ThreadCount {
public:
    void started();
    void finished();
    void wait_for_none();
    // False when some are still running once `limit` has passed.
    bool wait_for_none(std::chrono::milliseconds limit);

private:
    std::mutex mutex_;
    std::condition_variable none_left_;
    int running_ = 0;
};
