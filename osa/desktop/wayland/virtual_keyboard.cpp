/*
 * Types by sending key events to the compositor as a virtual keyboard. connect() finds the seat
 * and the keyboard manager; the keyboard itself and its KeyLayout wait for open(), which comes
 * before any key lookup. A key goes from keysym to key code in key(), then out through send(),
 * which also tells the layout, so the layout knows what is held. Requests queue up until flush()
 * waits for the compositor to handle them.
 */
#include "virtual_keyboard.h"

#include "action_error.h"
#include "mac_key_codes.h"
#include "utf8.h"

#include "virtual-keyboard-unstable-v1-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

namespace {

// The error number when the keymap can't be handed over or the connection is lost; kBadKey is for
// a key or modifier that can't be pressed.
constexpr int kNoKeyboard = -2700;
constexpr int kBadKey = -50;

uint32_t now_ms()
{
    // Milliseconds on a clock that doesn't jump when the time of day is set: 3 s and 250000000 ns
    // give 3250. The cast wraps after about 49 days.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

uint32_t keysym_for_char(char32_t c)
{
    // Left to xkbcommon, a line feed would become the Linefeed keysym instead of Return.
    if (c == U'\n' || c == U'\r')
        return XKB_KEY_Return;
    if (c == U'\t')
        return XKB_KEY_Tab;
    // Gives XKB_KEY_NoSymbol for a character without a keysym, which key() turns into an error.
    return xkb_utf32_to_keysym(c);
}

std::string quoted(char32_t c) { return "“" + utf8_encode(c) + "”"; }

} // namespace

std::unique_ptr<VirtualKeyboard> VirtualKeyboard::connect()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    // With the variable unset, libwayland would try "wayland-0" by itself, so this has to be ruled
    // out first.
    if (!name || !*name)
        return nullptr;
    // Owned from the start, so an early return below lets the destructor release whatever exists
    // by then.
    std::unique_ptr<VirtualKeyboard> keyboard(new VirtualKeyboard);
    keyboard->display_ = wl_display_connect(nullptr);
    if (!keyboard->display_)
        return nullptr;
    // Static because the registry keeps the pointer to the listener. The data pointer stays good
    // too: moving the unique_ptr doesn't move the object.
    static const wl_registry_listener listener = {&VirtualKeyboard::on_global, &VirtualKeyboard::on_global_remove};
    keyboard->registry_ = wl_display_get_registry(keyboard->display_);
    wl_registry_add_listener(keyboard->registry_, &listener, keyboard.get());
    // The compositor announces its globals during this roundtrip, so on_global() has filled in
    // manager_ and seat_ by its end, or they aren't offered.
    if (wl_display_roundtrip(keyboard->display_) < 0 || !keyboard->manager_ || !keyboard->seat_)
        return nullptr;
    return keyboard;
}

void VirtualKeyboard::on_global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                                uint32_t)
{
    auto *self = static_cast<VirtualKeyboard *>(data);
    // With several seats the first one announced is kept.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat_)
        self->seat_ = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        self->manager_ = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

VirtualKeyboard::~VirtualKeyboard()
{
    if (!display_)
        return;
    // The keyboard goes first, and the roundtrip waits until the compositor has handled its
    // removal and the key events queued before it. Disconnecting at once could lose them.
    if (keyboard_) {
        zwp_virtual_keyboard_v1_destroy(keyboard_);
        wl_display_roundtrip(display_);
    }
    if (manager_)
        zwp_virtual_keyboard_manager_v1_destroy(manager_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

void VirtualKeyboard::open()
{
    if (keyboard_)
        return;
    // Kept in step with the keyboard: the layout supplies the keymap that send_keymap() passes on
    // next.
    if (!layout_)
        layout_ = std::make_unique<KeyLayout>();
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager_, seat_);
    send_keymap();
}

bool VirtualKeyboard::prepare()
{
    try {
        open();
        flush();
    } catch (const std::exception &) {
        // A failure here is reported as false and doesn't stop the script.
        return false;
    }
    return true;
}

void VirtualKeyboard::send_keymap()
{
    const std::string &text = layout_->keymap_text();
    const int fd = memfd_create("korvane-keymap", MFD_CLOEXEC);
    // The size counts the closing NUL, so 1000 bytes of text make 1001; a shorter write is treated
    // as a failure.
    const size_t size = text.size() + 1;
    if (fd < 0 || write(fd, text.c_str(), size) != static_cast<ssize_t>(size)) {
        if (fd >= 0)
            close(fd);
        throw ActionError("Can’t give the virtual keyboard its keymap: " + std::string(std::strerror(errno)) + ".",
                          kNoKeyboard);
    }
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<uint32_t>(size));
    // libwayland duplicates the descriptor when it queues the request, so this one can be closed
    // before any flush.
    close(fd);
    // key() compares this with the layout's generation to see whether the compositor's keymap is
    // out of date.
    sent_generation_ = layout_->generation();
    // A new keymap starts with nothing held; say which modifiers still are.
    const KeyLayout::Modifiers mods = layout_->modifiers();
    zwp_virtual_keyboard_v1_modifiers(keyboard_, mods.depressed, mods.latched, mods.locked, mods.group);
}

void VirtualKeyboard::send(uint32_t code, bool down)
{
    // The layout counts in XKB key codes, which are 8 above the evdev codes the protocol takes: 38
    // is sent as 30.
    zwp_virtual_keyboard_v1_key(keyboard_, now_ms(), code - 8,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    // The protocol carries modifier state in a request of its own, so a change has to be sent
    // besides the key event.
    if (layout_->press(code, down)) {
        const KeyLayout::Modifiers mods = layout_->modifiers();
        zwp_virtual_keyboard_v1_modifiers(keyboard_, mods.depressed, mods.latched, mods.locked, mods.group);
    }
}

void VirtualKeyboard::flush()
{
    if (wl_display_roundtrip(display_) < 0)
        throw ActionError("The Wayland compositor closed the virtual keyboard.", kNoKeyboard);
}

KeyLayout::Key VirtualKeyboard::key(uint32_t keysym, const std::string &what)
{
    // Code 0 stands for "no key", both for a missing keysym and for one the layout can't place.
    const KeyLayout::Key found = keysym == XKB_KEY_NoSymbol ? KeyLayout::Key{} : layout_->key_for(keysym);
    if (found.code == 0)
        throw ActionError("Can’t press " + what + ": no key on this keyboard produces it.", kBadKey);
    // If the lookup changed the layout, the compositor needs the new keymap before the code is
    // pressed, or it would read the code by the old one.
    if (layout_->generation() != sent_generation_)
        send_keymap();
    return found;
}

void VirtualKeyboard::tap(uint32_t keysym, const std::vector<std::string> &modifiers, const std::string &what)
{
    std::vector<uint32_t> pressed;
    for (const std::string &name : modifiers) {
        const uint32_t code = key(static_cast<uint32_t>(keysym_for_modifier(name)), "“" + name + "”").code;
        // A modifier already held by toggle() is left out, so the releases below don't let go of
        // it.
        if (!layout_->is_down(code))
            pressed.push_back(code);
    }
    // All lookups come before the first press: one that throws leaves no modifier stuck down, and
    // a new keymap is sent ahead of the presses.
    const KeyLayout::Key target = key(keysym, what);
    const uint32_t shift = key(XKB_KEY_Shift_L, "Shift").code;
    if (target.shift && !layout_->is_down(shift))
        pressed.push_back(shift);
    for (uint32_t code : pressed)
        send(code, true);
    send(target.code, true);
    send(target.code, false);
    // Releases in reverse: with Command and then Shift pressed, Shift comes up first.
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it)
        send(*it, false);
}

namespace {

// Run before open(), so a wrong name fails before a keyboard is made, and fails even when the text
// is empty.
void check_modifiers(const std::vector<std::string> &modifiers)
{
    for (const std::string &name : modifiers)
        if (keysym_for_modifier(name) == 0)
            throw ActionError("“" + name + "” is not a modifier key.", kBadKey);
}

} // namespace

void VirtualKeyboard::press_key_code(int mac_code, const std::vector<std::string> &modifiers)
{
    const unsigned long keysym = keysym_for_mac_key_code(mac_code);
    if (keysym == 0)
        throw ActionError("Key code " + std::to_string(mac_code) + " has no key on this system.", kBadKey);
    check_modifiers(modifiers);
    open();
    tap(static_cast<uint32_t>(keysym), modifiers, "key code " + std::to_string(mac_code));
    flush();
}

void VirtualKeyboard::type_text(const std::string &text, const std::vector<std::string> &modifiers)
{
    check_modifiers(modifiers);
    open();
    // Each character is a complete tap with the modifiers pressed anew; one flush serves the whole
    // text.
    for (char32_t c : utf8_decode(text))
        tap(keysym_for_char(c), modifiers, quoted(c));
    flush();
}

void VirtualKeyboard::toggle(const std::string &key_name, bool down)
{
    uint32_t keysym = static_cast<uint32_t>(keysym_for_modifier(key_name));
    if (keysym == 0) {
        // Modifier names win; otherwise the name has to decode to exactly one character, so "" and
        // "ab" are refused.
        const std::u32string chars = utf8_decode(key_name);
        if (chars.size() != 1)
            throw ActionError("Can’t " + std::string(down ? "hold" : "let go of") + " “" + key_name
                                  + "”: give a modifier or one character.",
                              kBadKey);
        keysym = keysym_for_char(chars.front());
    }
    open();
    const uint32_t code = key(keysym, "“" + key_name + "”").code;
    // Holding a held key or letting go of a free one sends nothing.
    if (layout_->is_down(code) != down)
        send(code, down);
    flush();
}

// There is no layout until open() has run, and so nothing held.
bool VirtualKeyboard::holds_keys() const { return layout_ && layout_->any_down(); }

int VirtualKeyboard::fd() const { return wl_display_get_fd(display_); }

// Blocks until events arrive if none are queued; false means the connection has failed.
bool VirtualKeyboard::dispatch() { return wl_display_dispatch(display_) >= 0; }
