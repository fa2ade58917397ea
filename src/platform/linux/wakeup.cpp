/*
 * Builds the wakeup on an unnamed POSIX semaphore. Signals are counted, so one sent before the
 * wait begins makes that wait return at once.
 */
#include "platform/wakeup.h"

#include <cerrno>
#include <ctime>

#include <semaphore.h>

struct Wakeup::State {
    sem_t semaphore;
};

Wakeup::Wakeup() : _state(std::make_unique<State>())
{
    sem_init(&_state->semaphore, 0, 0);
}

Wakeup::~Wakeup()
{
    sem_destroy(&_state->semaphore);
}

void Wakeup::signal()
{
    sem_post(&_state->semaphore);
}

void Wakeup::wait_for(std::chrono::milliseconds limit)
{
    timespec deadline{};
    clock_gettime(CLOCK_REALTIME, &deadline);
    // tv_nsec must stay below one second, so the excess is carried: 1500 ms added to 700,000,000
    // ns gives 1,200,000,000, hence two more seconds and 200,000,000 ns.
    const long long nanoseconds = deadline.tv_nsec + (limit.count() % 1000) * 1000000LL;
    deadline.tv_sec += static_cast<time_t>(limit.count() / 1000 + nanoseconds / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(nanoseconds % 1000000000LL);
    // The deadline is absolute, so retrying after an interrupted call does not lengthen the wait.
    while (sem_timedwait(&_state->semaphore, &deadline) != 0 && errno == EINTR) {
    }
}
