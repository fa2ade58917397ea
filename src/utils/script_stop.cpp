/*
 * Keeps a list of running script children and a flag that bars new ones, both changed under one
 * mutex. A runner tracks a child after starting it and untracks it later; end_all_scripts sets the
 * flag and kills whatever is listed.
 */
#include "utils/script_stop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <mutex>
#include <vector>

namespace {

std::atomic<bool> ended{false};

// Never destroyed: script threads may still untrack their children while the program exits.
std::mutex &children_mutex()
{
    static auto *mutex = new std::mutex;
    return *mutex;
}

std::vector<pid_t> &children()
{
    static auto *groups = new std::vector<pid_t>;
    return *groups;
}

} // namespace

void end_all_scripts()
{
    std::lock_guard<std::mutex> guard(children_mutex());
    // Set under the mutex, so a child being started is either already listed and killed below, or
    // refused by track_script_child.
    ended = true;
    // The second kill reaches the child itself even if its process group does not exist yet.
    for (const pid_t group : children()) {
        ::kill(-group, SIGKILL);
        ::kill(group, SIGKILL);
    }
}

bool scripts_ended()
{
    // Read without the mutex, which is why the flag is atomic.
    return ended;
}

void allow_scripts()
{
    std::lock_guard<std::mutex> guard(children_mutex());
    ended = false;
}

bool track_script_child(pid_t group)
{
    std::lock_guard<std::mutex> guard(children_mutex());
    if (ended)
        return false;
    children().push_back(group);
    return true;
}

void untrack_script_child(pid_t group)
{
    std::lock_guard<std::mutex> guard(children_mutex());
    std::vector<pid_t> &groups = children();
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
}
