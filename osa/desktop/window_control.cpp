#include "window_control.h"

#include "kde/kwin_windows.h"
#include "wayland/foreign_toplevels.h"
#include "x11/x_windows.h"

// A wlroots compositor lists all its windows, XWayland's too, and so does KWin to its scripts;
// elsewhere the X window manager knows the X windows.
std::unique_ptr<WindowControl> WindowControl::for_session()
{
    if (std::unique_ptr<WindowControl> wayland = ForeignToplevels::connect())
        return wayland;
    if (std::unique_ptr<WindowControl> kwin = KWinWindows::connect())
        return kwin;
    return std::make_unique<XWindows>();
}
