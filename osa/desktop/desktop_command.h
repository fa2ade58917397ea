#pragma once

#include <string>
#include <vector>

// Runs the first installed of several helper programs for one action and gives its output;
// a missing program, a failure or a timeout is an ActionError naming the action.
class DesktopCommand {
public:
    // choices: argument vectors tried in order; the first one whose program exists is run.
    // package: the Debian package to install when none exists.
    static std::string run(const std::vector<std::vector<std::string>> &choices, const std::string &construct,
                           const std::string &package, int timeout_ms = 5000);
    // Like run, but a program that fails lets the next one try.
    static std::string run_any(const std::vector<std::vector<std::string>> &choices, const std::string &construct,
                               const std::string &package, int timeout_ms = 5000);
};
