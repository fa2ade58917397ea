#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

// How many scripts may be in flight, for one mapping and in all, so that a flood of
// triggers slows nothing but the scripts themselves. Mapping 0 stands for runs of no
// mapping (the editor's Test Script), which count in the total only.
class ScriptBudget {
public:
    enum class Refusal { None, MappingFull, TotalFull };

    ScriptBudget(int per_mapping, int total);

    // Takes a place at once, or says why there is none.
    Refusal try_take(std::uint64_t mapping);
    // Waits for a place in the total; a mapping that runs one script at a time never
    // fills its own share.
    void take_waiting(std::uint64_t mapping);
    void give_back(std::uint64_t mapping);

    int per_mapping() const { return _per_mapping; }
    int total() const { return _total; }
    int in_flight() const;

private:
    const int _per_mapping;
    const int _total;
    mutable std::mutex _mutex;
    std::condition_variable _freed;
    std::map<std::uint64_t, int> _by_mapping;
    int _in_flight = 0;
};
