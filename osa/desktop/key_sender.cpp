#include "key_sender.h"

#include "portal/portal_keyboard.h"
#include "wayland/virtual_keyboard.h"
#include "wayland/wayland_keys.h"
#include "x11/x_keyboard.h"

#include <cstdlib>
#include <cstring>

namespace {

// GNOME and KDE Plasma take keys from their RemoteDesktop portal.
bool portal_desktop()
{
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const char *desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return wayland && *wayland && desktop && (std::strstr(desktop, "GNOME") || std::strstr(desktop, "KDE"));
}

} // namespace

// A wlroots compositor takes keys from a virtual keyboard, which reaches its XWayland windows
// too; GNOME and KDE from their portal; elsewhere XTest reaches the X windows.
std::unique_ptr<KeySender> KeySender::for_session()
{
    if (std::unique_ptr<KeySender> wayland = WaylandKeys::for_display())
        return wayland;
    if (portal_desktop())
        if (std::unique_ptr<KeySender> portal = WaylandKeys::through_portal())
            return portal;
    return std::make_unique<XKeyboard>();
}

std::string KeySender::session_route()
{
    if (VirtualKeyboard::connect())
        return "Keys go to Wayland and XWayland windows through the compositor’s virtual keyboard.";
    if (portal_desktop() && PortalKeyboard::connect())
        return "Keys go to Wayland windows through the desktop’s Remote Desktop portal (it asks once).";
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const bool x = display && *display;
    if (x && wayland && *wayland)
        return "Keys go only to X11 (XWayland) windows, through XTest: this Wayland desktop offers no virtual "
               "keyboard or Remote Desktop portal.";
    if (x)
        return "Keys go to X11 windows through XTest.";
    return "Keys can’t be sent: there is no X display, and no Wayland virtual keyboard or Remote Desktop portal.";
}
