#include "window_control.h"

#include "wayland/foreign_toplevels.h"
#include "x11/x_windows.h"

// A wlroots compositor lists all its windows, XWayland's too; elsewhere the X window manager
// knows the X windows.
std::unique_ptr<WindowControl> WindowControl::for_session()
{
    if (std::unique_ptr<WindowControl> wayland = ForeignToplevels::connect())
        return wayland;
    return std::make_unique<XWindows>();
}
