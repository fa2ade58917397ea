/*
 * Answers whether a helper program or a graphical session is available, and throws the matching
 * ActionError when one is not. The checks read the environment on each call and keep no state, so
 * a changed PATH or display takes effect at once.
 */
#include "desktop_tools.h"

#include "action_error.h"

#include <cstdlib>
#include <unistd.h>

bool DesktopTools::installed(const std::string &program)
{
    // A name with a slash is taken as a path and not looked up in PATH, as a shell does.
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0;
    const char *path = std::getenv("PATH");
    const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        // An empty part of PATH, as in "/usr/bin::/bin", stands for the current folder.
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::string DesktopTools::first_installed(const std::vector<std::string> &programs)
{
    for (const std::string &program : programs)
        if (installed(program))
            return program;
    return "";
}

void DesktopTools::missing(const std::string &construct, const std::vector<std::string> &programs,
                           const std::string &package)
{
    std::string names;
    // Joins the names as a phrase: one stands alone, two give "a or b", three give "a, b or c".
    for (std::size_t i = 0; i < programs.size(); ++i)
        names += (i == 0 ? "" : i + 1 == programs.size() ? " or " : ", ") + programs[i];
    throw ActionError(construct + " needs " + names + " (Debian package " + package + ").", kServiceError);
}

bool DesktopTools::graphical_session()
{
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const char *x = std::getenv("DISPLAY");
    // A variable that is set but empty counts as unset.
    return (wayland && *wayland) || (x && *x);
}

void DesktopTools::no_session(const std::string &construct)
{
    throw ActionError(construct + " needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.",
                      kServiceError);
}
