#include "key_sender.h"

#include "portal/portal_keyboard.h"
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
        if (std::unique_ptr<KeySender> portal = PortalKeyboard::connect())
            return portal;
    return std::make_unique<XKeyboard>();
}
