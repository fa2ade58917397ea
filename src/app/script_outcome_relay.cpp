/*
 * Hands script results to the dispatch's signal; the mutex spans both the null check and the emit,
 * so release cannot return halfway through a report.
 */
#include "app/script_outcome_relay.h"

#include "app/trigger_dispatch.h"

void ScriptOutcomeRelay::report(std::uint64_t mapping, const ScriptResult &result)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (dispatch_)
        emit dispatch_->script_finished(mapping, result.success, result.text);
}

void ScriptOutcomeRelay::release()
{
    std::lock_guard<std::mutex> guard(mutex_);
    dispatch_ = nullptr;
}
