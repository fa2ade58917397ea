#pragma once

#include "utils/applescript.h"

#include <cstdint>
#include <mutex>

class TriggerDispatch;

// Carries the end of each script run from the thread that ran it to the dispatch's
// signal. Script threads are detached and may end after the dispatch is gone: their
// results are then dropped.
class ScriptOutcomeRelay {
public:
    explicit ScriptOutcomeRelay(TriggerDispatch *dispatch) : dispatch_(dispatch) {}

    // Called on script threads.
    void report(std::uint64_t mapping, const ScriptResult &result);
    // Called by the dispatch as it is destroyed; waits for a report under way.
    void release();

private:
    std::mutex mutex_;
    TriggerDispatch *dispatch_;
};
