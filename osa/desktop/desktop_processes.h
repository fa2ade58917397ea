#pragma once

#include <string>
#include <vector>

// Running programs, read from /proc.
class DesktopProcesses {
public:
    // True when a process of this user's machine has one of `names` (ignoring case, and blanks
    // read as nothing or as '-') as its command name or as the file name of its program.
    static bool running(const std::vector<std::string> &names);
    // The command names of this machine's processes, each once, in process id order.
    static std::vector<std::string> names();
    // The forms of an application name a process may carry: "Google Chrome" gives
    // "google chrome", "googlechrome" and "google-chrome".
    static std::vector<std::string> name_forms(const std::string &app);
};
