/*
 * Connects to the compositor, finds its seat and virtual keyboard manager through the registry,
 * and creates a keyboard that gets a keymap but sends no keys. Every failure leaves keyboard_
 * null, which is what ok() tests.
 */
#include "plugged_keyboard.h"

#include "wayland/key_layout.h"

#include "virtual-keyboard-unstable-v1-client.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace {

struct Globals {
    wl_seat *seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *manager = nullptr;
};

void on_global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void on_global_remove(void *, wl_registry *, uint32_t) {}

} // namespace

PluggedKeyboard::PluggedKeyboard()
{
    display_ = wl_display_connect(nullptr);
    if (!display_)
        return;
    static const wl_registry_listener listener{&on_global, &on_global_remove};
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display_), &listener, &globals);
    // Waits until the compositor has announced its globals, so on_global() has filled the struct
    // before the check. The listener keeps a pointer to this local, so no events may be dispatched
    // on the connection once the constructor has returned.
    wl_display_roundtrip(display_);
    if (!globals.seat || !globals.manager)
        return;
    const KeyLayout layout;
    const std::string &text = layout.keymap_text();
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0)
        return;
    // The size counts the terminating null, here and in the keymap request, because the format is
    // a null-terminated string.
    if (write(fd, text.c_str(), text.size() + 1) != static_cast<ssize_t>(text.size() + 1)) {
        close(fd);
        return;
    }
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat);
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<uint32_t>(text.size() + 1));
    // The request holds its own duplicate of the descriptor, so ours can go before anything is
    // flushed.
    close(fd);
    // Creating a keyboard has no reply; a refusal shows only as a connection error, which this
    // roundtrip brings out.
    if (wl_display_roundtrip(display_) < 0)
        keyboard_ = nullptr;
}

PluggedKeyboard::~PluggedKeyboard()
{
    if (display_)
        wl_display_disconnect(display_);
}
