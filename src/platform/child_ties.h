#pragma once

#include <spawn.h>
#include <sys/types.h>

// What the program's children inherit from it, and how they are tied to it.

// Marks every descriptor above standard input, output and error close-on-exec: for the
// ones a library (JACK, ALSA) opens without, so that no child of any kind inherits them.
void mark_descriptors_close_on_exec();

// For a child between fork and exec; both are async-signal-safe.

// Ties the child to the thread that made it: when that thread ends (the program crashed
// or was killed), the child is killed. Ends the child at once when `parent` is already
// gone, which the tie would not notice.
void tie_child_to_parent(pid_t parent);

// Closes every descriptor above standard input, output and error but `keep` (-1: none),
// so that nothing the program or a library opened without close-on-exec reaches the child.
void close_inherited_descriptors(int keep);

// Has posix_spawn close every descriptor from `first` up in the child, after the
// actions added before.
void spawn_closes_descriptors_from(posix_spawn_file_actions_t *actions, int first);
