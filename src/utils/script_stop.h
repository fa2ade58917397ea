#pragma once

#include <sys/types.h>

// Quitting ends every script still running, with everything it started, and lets no
// new one start: a script must not outlive the program nor begin after its shutdown.
//
// Each child process the runner starts leads a process group of its own and is
// tracked here from its start until it has been collected.

// Kills the process group of every tracked child (SIGKILL) and refuses every later one.
void end_all_scripts();
// True from end_all_scripts until allow_scripts.
bool scripts_ended();
// Lets scripts start again: a controller that starts runs scripts until it shuts down.
void allow_scripts();

// Tracks the child leading process group `group`; false once scripts have been ended,
// and then the caller must end the child itself.
bool track_script_child(pid_t group);
void untrack_script_child(pid_t group);
