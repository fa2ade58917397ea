// The floor of the end-to-end benchmark: the least any program can do, a bare RtMidi
// callback that starts the shell command for every Note On 36 itself.
//
//     e2e_floor [--hand-off] PORT_PART COMMAND READY_FILE
//
// With --hand-off the callback only wakes an ordinary thread, which starts the command:
// the least a program can do that keeps its work off the MIDI library's real-time thread.
//
// Connects to the first JACK MIDI input port whose name contains PORT_PART, creates
// READY_FILE once connected, and runs until it is terminated.
#include "bench_receiver.h"

#include <csignal>

#include <spawn.h>

extern char **environ;

namespace {

std::string command;

void start_command()
{
    char shell[] = "/bin/sh";
    char flag[] = "-c";
    char *argv[] = {shell, flag, command.data(), nullptr};
    pid_t pid = 0;
    posix_spawn(&pid, shell, nullptr, nullptr, argv, environ);
}

} // namespace

int main(int argc, char **argv)
{
    const bool hand_off = bench::take_option(argc, argv, "--hand-off");
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_floor [--hand-off] PORT_PART COMMAND READY_FILE\n");
        return 2;
    }
    command = argv[2];
    // Children are collected by the system, so none is left as a zombie.
    std::signal(SIGCHLD, SIG_IGN);
    return bench::serve("Korvane Bench Floor", argv[1], &start_command, hand_off, argv[3], "e2e_floor");
}
