#include "x_keyboard.h"

#include "action_error.h"
#include "mac_key_codes.h"
#include "utf8.h"

#include "x_library.h"

#include <X11/keysym.h>

#include <cstdlib>

namespace {

constexpr int kNoKeyboard = -2700;
constexpr int kBadKey = -50;

unsigned long keysym_for_char(char32_t c)
{
    if (c == U'\n' || c == U'\r')
        return XK_Return;
    if (c == U'\t')
        return XK_Tab;
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return c;
    return 0x01000000 | c;
}

} // namespace

XKeyboard::XKeyboard() = default;

XKeyboard::~XKeyboard()
{
    if (display_)
        lib_->close_display(display_);
}

void XKeyboard::open()
{
    if (display_)
        return;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        if (std::getenv("WAYLAND_DISPLAY"))
            throw ActionError("Key presses need X11, and this Wayland session has no X display (DISPLAY is not set).",
                              kNoKeyboard);
        throw ActionError("Key presses need an X display, and DISPLAY is not set.", kNoKeyboard);
    }
    lib_ = &XLibrary::load();
    display_ = lib_->open_display(nullptr);
    if (!display_)
        throw ActionError(std::string("Can’t open the X display ") + display + ".", kNoKeyboard);
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!lib_->query_xtest || !lib_->fake_key
        || !lib_->query_xtest(display_, &event_base, &error_base, &major, &minor)) {
        lib_->close_display(display_);
        display_ = nullptr;
        throw ActionError("The X display has no XTEST extension, so keys can’t be pressed.", kNoKeyboard);
    }
}

void XKeyboard::tap(unsigned long keysym, const std::vector<unsigned long> &held, const std::string &what)
{
    const KeyCode code = lib_->keysym_to_keycode(display_, keysym);
    if (code == 0)
        throw ActionError("Can’t press " + what + ": no key on this keyboard produces it.", kBadKey);
    bool needs_shift = false;
    int per_code = 0;
    if (KeySym *syms = lib_->keyboard_mapping(display_, code, 1, &per_code)) {
        needs_shift = per_code > 1 && syms[0] != keysym && syms[1] == keysym;
        lib_->free(syms);
    }
    std::vector<KeyCode> pressed;
    for (unsigned long modifier : held) {
        const KeyCode m = lib_->keysym_to_keycode(display_, modifier);
        if (m == 0)
            throw ActionError("Can’t press " + what + ": the keyboard has no key for a modifier.", kBadKey);
        pressed.push_back(m);
    }
    const KeyCode shift = lib_->keysym_to_keycode(display_, XK_Shift_L);
    if (needs_shift && shift != 0)
        pressed.push_back(shift);
    for (KeyCode m : pressed)
        lib_->fake_key(display_, m, True, CurrentTime);
    lib_->fake_key(display_, code, True, CurrentTime);
    lib_->fake_key(display_, code, False, CurrentTime);
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it)
        lib_->fake_key(display_, *it, False, CurrentTime);
    lib_->sync(display_, False);
}

namespace {

std::vector<unsigned long> modifier_keysyms(const std::vector<std::string> &modifiers)
{
    std::vector<unsigned long> keysyms;
    for (const std::string &name : modifiers) {
        const unsigned long keysym = keysym_for_modifier(name);
        if (keysym == 0)
            throw ActionError("“" + name + "” is not a modifier key.", kBadKey);
        keysyms.push_back(keysym);
    }
    return keysyms;
}

} // namespace

void XKeyboard::press_key_code(int mac_code, const std::vector<std::string> &modifiers)
{
    const unsigned long keysym = keysym_for_mac_key_code(mac_code);
    if (keysym == 0)
        throw ActionError("Key code " + std::to_string(mac_code) + " has no key on this system.", kBadKey);
    const std::vector<unsigned long> held = modifier_keysyms(modifiers);
    open();
    tap(keysym, held, "key code " + std::to_string(mac_code));
}

void XKeyboard::type_text(const std::string &text, const std::vector<std::string> &modifiers)
{
    const std::vector<unsigned long> held = modifier_keysyms(modifiers);
    open();
    for (char32_t c : utf8_decode(text))
        tap(keysym_for_char(c), held, "“" + utf8_encode(c) + "”");
}

void XKeyboard::toggle(const std::string &key, bool down)
{
    unsigned long keysym = keysym_for_modifier(key);
    if (keysym == 0) {
        const std::u32string chars = utf8_decode(key);
        if (chars.size() != 1)
            throw ActionError("Can’t " + std::string(down ? "hold" : "let go of") + " “" + key
                                  + "”: give a modifier or one character.",
                              kBadKey);
        keysym = keysym_for_char(chars.front());
    }
    open();
    const KeyCode code = lib_->keysym_to_keycode(display_, keysym);
    if (code == 0)
        throw ActionError("Can’t press “" + key + "”: no key on this keyboard produces it.", kBadKey);
    lib_->fake_key(display_, code, down ? True : False, CurrentTime);
    lib_->sync(display_, False);
}

bool XKeyboard::bell()
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    try {
        open();
    } catch (const ActionError &) {
        return false;
    }
    lib_->bell(display_, 0);
    lib_->sync(display_, False);
    return true;
}
