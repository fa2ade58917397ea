/*
 * Builds the wakeup on a dispatch semaphore, which counts signals sent before a wait.
 */
#include "platform/wakeup.h"

#include <dispatch/dispatch.h>

struct Wakeup::State {
    dispatch_semaphore_t semaphore = dispatch_semaphore_create(0);
};

Wakeup::Wakeup() : _state(std::make_unique<State>())
{
}

Wakeup::~Wakeup()
{
    dispatch_release(_state->semaphore);
}

void Wakeup::signal()
{
    dispatch_semaphore_signal(_state->semaphore);
}

void Wakeup::wait_for(std::chrono::milliseconds limit)
{
    // dispatch_time takes nanoseconds, so 250 ms becomes 250,000,000; a timeout and a signal
    // return alike.
    dispatch_semaphore_wait(_state->semaphore,
                            dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(limit.count()) * 1000000));
}
