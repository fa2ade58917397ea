/*
 * Reads the session's environment variables to tell which displays there are and to name the
 * desktop in the error for unreachable windows.
 */
#include "window_reach.h"

#include "action_error.h"

#include <cstdlib>

namespace {

bool set(const char *name)
{
    // A variable set to an empty string counts as unset.
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

bool WindowReach::wayland_session() { return set("WAYLAND_DISPLAY"); }

bool WindowReach::x_display() { return set("DISPLAY"); }

std::string WindowReach::desktop_name()
{
    const char *value = std::getenv("XDG_CURRENT_DESKTOP");
    std::string desktops = value ? value : "";
    // "ubuntu:GNOME": the last name is the desktop itself.
    const std::size_t colon = desktops.rfind(':');
    // Without a colon the whole value is the name; "GNOME:" leaves nothing and becomes "this
    // desktop".
    if (colon != std::string::npos)
        desktops = desktops.substr(colon + 1);
    return desktops.empty() ? "this desktop" : desktops;
}

void WindowReach::unsupported(const std::string &construct)
{
    throw ActionError("“" + construct + "” is not supported for Wayland windows on " + desktop_name()
                          + ": it shows no other program its windows (X applications' windows work).",
                      -1708);
}
