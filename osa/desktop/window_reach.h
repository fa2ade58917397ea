#pragma once

#include <string>

// What of other programs' windows this session lets a script reach. sway and other wlroots
// compositors list their windows; GNOME and KDE on Wayland show them to no other program,
// so there only X applications' windows (through XWayland) can be found, moved or raised.
class WindowReach {
public:
    static bool wayland_session();
    static bool x_display();
    // The desktop as XDG_CURRENT_DESKTOP names it ("GNOME"), or "this desktop".
    static std::string desktop_name();
    // The one line for a construct that cannot reach a Wayland window here.
    [[noreturn]] static void unsupported(const std::string &construct);
};
