#pragma once

#include <string>
#include <vector>

// Runs a program from an argument vector (never through a shell) and collects its output.
class ChildProcess {
public:
    struct Result {
        bool started = false;  // false: the program could not be run; `error` holds errno
        int error = 0;
        bool timed_out = false;
        int status = -1;       // exit status, or 128 + signal number
        std::string out;
        std::string err;
    };

    // timeout_ms < 0 waits for ever. The child dies with us and shares our process group.
    static Result run(const std::vector<std::string> &argv, int timeout_ms);

    // Starts a program that outlives us (an application being opened). Gives errno, 0 on success.
    static int start_detached(const std::vector<std::string> &argv);
};
