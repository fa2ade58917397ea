/*
 * Counts scripts in flight, in total and per mapping, under one mutex. Each successful try_take or
 * take_waiting must be matched by one give_back with the same mapping, which frees the place and
 * wakes a waiter.
 */
#include "utils/script_budget.h"

ScriptBudget::ScriptBudget(int per_mapping, int total) : _per_mapping(per_mapping), _total(total)
{
}

ScriptBudget::Refusal ScriptBudget::try_take(std::uint64_t mapping)
{
    std::lock_guard<std::mutex> hold(_mutex);
    if (mapping != 0) {
        const auto found = _by_mapping.find(mapping);
        // The mapping's share is tested first, so MappingFull is the answer when both limits are
        // reached. A refusal changes no count.
        if (found != _by_mapping.end() && found->second >= _per_mapping)
            return Refusal::MappingFull;
    }
    if (_in_flight >= _total)
        return Refusal::TotalFull;
    ++_in_flight;
    if (mapping != 0)
        ++_by_mapping[mapping];
    return Refusal::None;
}

void ScriptBudget::take_waiting(std::uint64_t mapping)
{
    std::unique_lock<std::mutex> hold(_mutex);
    // Only the total is waited for; the mapping's count still rises and weighs on later try_take
    // calls.
    _freed.wait(hold, [this] { return _in_flight < _total; });
    ++_in_flight;
    if (mapping != 0)
        ++_by_mapping[mapping];
}

void ScriptBudget::give_back(std::uint64_t mapping)
{
    {
        std::lock_guard<std::mutex> hold(_mutex);
        --_in_flight;
        if (mapping != 0) {
            const auto found = _by_mapping.find(mapping);
            // Dropping the entry at zero keeps the map to mappings with scripts in flight.
            if (found != _by_mapping.end() && --found->second <= 0)
                _by_mapping.erase(found);
        }
    }
    _freed.notify_one();
}

int ScriptBudget::in_flight() const
{
    std::lock_guard<std::mutex> hold(_mutex);
    return _in_flight;
}
