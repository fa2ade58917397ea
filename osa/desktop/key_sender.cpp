#include "key_sender.h"

#include "wayland/wayland_keys.h"
#include "x11/x_keyboard.h"

// A wlroots compositor takes keys from a virtual keyboard, which reaches its XWayland windows
// too; elsewhere XTest reaches the X windows.
std::unique_ptr<KeySender> KeySender::for_session()
{
    if (std::unique_ptr<KeySender> wayland = WaylandKeys::for_display())
        return wayland;
    return std::make_unique<XKeyboard>();
}
