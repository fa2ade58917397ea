/*
 * Tallies running threads under one mutex and blocks waiters until the tally is zero.
 */
#include "utils/thread_count.h"

void ThreadCount::started()
{
    std::lock_guard<std::mutex> guard(mutex_);
    ++running_;
}

void ThreadCount::finished()
{
    std::lock_guard<std::mutex> guard(mutex_);
    // Notifies under the lock, so no waiter sees zero and returns before this call.
    if (--running_ == 0)
        none_left_.notify_all();
}

void ThreadCount::wait_for_none()
{
    std::unique_lock<std::mutex> lock(mutex_);
    none_left_.wait(lock, [this] { return running_ == 0; });
}

bool ThreadCount::wait_for_none(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // At the limit the count is checked once more.
    return none_left_.wait_for(lock, limit, [this] { return running_ == 0; });
}
