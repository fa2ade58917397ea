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
#include <RtMidi.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <semaphore.h>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

namespace {

std::string command;
bool hand_off = false;
sem_t pending;

void start_command()
{
    char shell[] = "/bin/sh";
    char flag[] = "-c";
    char *argv[] = {shell, flag, command.data(), nullptr};
    pid_t pid = 0;
    posix_spawn(&pid, shell, nullptr, nullptr, argv, environ);
}

void on_message(double, std::vector<unsigned char> *message, void *)
{
    if (message->size() < 3 || ((*message)[0] & 0xF0) != 0x90 || (*message)[1] != 36 || (*message)[2] == 0)
        return;
    if (hand_off)
        sem_post(&pending);
    else
        start_command();
}

} // namespace

int main(int argc, char **argv)
{
    hand_off = argc == 5 && std::string(argv[1]) == "--hand-off";
    if (hand_off) {
        --argc;
        ++argv;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_floor [--hand-off] PORT_PART COMMAND READY_FILE\n");
        return 2;
    }
    if (hand_off) {
        sem_init(&pending, 0, 0);
        std::thread([] {
            for (;;) {
                while (sem_wait(&pending) != 0) {
                }
                start_command();
            }
        }).detach();
    }
    const std::string wanted = argv[1];
    command = argv[2];
    // Children are collected by the system, so none is left as a zombie.
    std::signal(SIGCHLD, SIG_IGN);
    try {
        RtMidiIn in(RtMidi::UNIX_JACK, "Korvane Bench Floor");
        for (int waited = 0;; ++waited) {
            for (unsigned int port = 0; port < in.getPortCount(); ++port) {
                if (in.getPortName(port).find(wanted) == std::string::npos)
                    continue;
                in.setCallback(&on_message);
                in.openPort(port);
                std::ofstream(argv[3]) << "ready\n";
                for (;;)
                    ::pause();
            }
            if (waited > 600) {
                std::fprintf(stderr, "e2e_floor: no port named like %s\n", wanted.c_str());
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } catch (const RtMidiError &error) {
        std::fprintf(stderr, "e2e_floor: %s\n", error.getMessage().c_str());
        return 1;
    }
}
