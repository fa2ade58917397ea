#pragma once

#include <chrono>
#include <memory>

// Wakes one waiting thread from any thread, a real-time one included: signal() never
// blocks, takes no lock and allocates nothing.
class Wakeup {
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup &) = delete;
    Wakeup &operator=(const Wakeup &) = delete;

    void signal();
    // Returns after a signal, or when the time has passed.
    void wait_for(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> _state;
};
