#pragma once

#include <string>
#include <vector>

// Which desktop helper programs this machine has, and how to say that one is missing.
class DesktopTools {
public:
    // True when `program` is an executable file in a folder of PATH.
    static bool installed(const std::string &program);
    // The first of `programs` that is installed, or "".
    static std::string first_installed(const std::vector<std::string> &programs);
    // "<construct> needs A or B (Debian package P)." thrown as an ActionError.
    [[noreturn]] static void missing(const std::string &construct, const std::vector<std::string> &programs,
                                     const std::string &package);
    // True when a graphical session is reachable through DISPLAY or WAYLAND_DISPLAY.
    static bool graphical_session();
    [[noreturn]] static void no_session(const std::string &construct);

    static constexpr int kServiceError = -2700;
};
