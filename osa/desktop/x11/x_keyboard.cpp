/*
 * Sends fake key presses to an X display for Mac key codes, for text and for single keys held or
 * let go. Each sending method checks its modifier names first, then calls open(), which keeps a
 * live connection or makes a new one, and only then resolves key codes on that display; tap()
 * therefore needs open() to have run. The map cached in keyboard_map_, with first_code_ and
 * per_code_, decides whether a key needs Shift. Failures travel as ActionError, which prepare(),
 * load() and bell() turn into false.
 */
#include "x_keyboard.h"

#include "action_error.h"
#include "mac_key_codes.h"
#include "utf8.h"

#include "x_library.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>

namespace {

constexpr int kNoKeyboard = -2700;
constexpr int kBadKey = -50;

// Printable Latin-1 characters have keysyms equal to their codes, so "a" is 0x61. Characters
// beyond them use the code point with 0x01000000 set: U+20AC becomes 0x010020AC. Line ends and
// tabs are caught first because they stand for keys, not printable characters.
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

// A lost display must not end the script: Xlib then only marks it broken.
int quiet_io_error(Display *) { return 0; }
// Empty on purpose: Xlib's default exit handler would end the process, while returning from this
// one lets the interrupted call return.
void keep_running(Display *, void *) {}

} // namespace

XKeyboard::XKeyboard() = default;

XKeyboard::~XKeyboard() { close(); }

// May be called with nothing open, as the destructor and open() can do. Clearing display_ is what
// makes the next open() connect anew.
void XKeyboard::close()
{
    if (display_)
        lib_->close_display(display_);
    display_ = nullptr;
}

// Needs a non-null display_. It examines the socket directly before calling Xlib, so that a dead
// connection is noticed without a request to the server.
bool XKeyboard::still_open()
{
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    // A timeout of 0 makes this a check, not a wait.
    if (::poll(&connection, 1, 0) < 0)
        return false;
    if (connection.revents & (POLLHUP | POLLERR | POLLNVAL))
        return false;
    char byte = 0;
    // A closed socket is also reported as readable, and only a read of 0 bytes tells it from
    // waiting data. MSG_PEEK leaves the byte in place for Xlib, whose event stream would otherwise
    // be corrupted.
    if ((connection.revents & POLLIN) && ::recv(connection.fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
        return false;
    // A layout switched while the display was held open would otherwise press the old keys.
    while (lib_->pending(display_) > 0) {
        XEvent event{};
        lib_->next_event(display_, &event);
        if (event.type == MappingNotify) {
            // Two copies must change together: Xlib's own, from which tap() gets the key code, and
            // keyboard_map_, from which it decides on Shift. Events of other types are simply
            // dropped.
            lib_->refresh_keyboard_mapping(&event.xmapping);
            read_keyboard_map();
        }
    }
    return true;
}

void XKeyboard::read_keyboard_map()
{
    // Emptied first, so that a failed fetch leaves no keys of an old layout; levels() then answers
    // {0, 0}.
    keyboard_map_.clear();
    int last_code = 0;
    lib_->display_keycodes(display_, &first_code_, &last_code);
    // Both ends of the range count: codes 8 to 255 are 255 - 8 + 1 = 248 codes, and with 7 keysyms
    // each the copy has 1736 entries. The array belongs to Xlib, so it is copied and then freed.
    if (KeySym *syms = lib_->keyboard_mapping(display_, static_cast<KeyCode>(first_code_),
                                              last_code - first_code_ + 1, &per_code_)) {
        keyboard_map_.assign(syms, syms + static_cast<std::size_t>(last_code - first_code_ + 1)
                                              * static_cast<std::size_t>(per_code_));
        lib_->free(syms);
    }
}

std::pair<unsigned long, unsigned long> XKeyboard::levels(unsigned char code) const
{
    if (code < first_code_ || per_code_ < 2)
        return {0, 0};
    // The map is one flat row of per_code_ entries for each code. With first_code_ 8 and per_code_
    // 7, code 38 starts at (38 - 8) * 7 = 210, so entries 210 and 211 are its plain and shifted
    // keysyms.
    const std::size_t at = static_cast<std::size_t>(code - first_code_) * static_cast<std::size_t>(per_code_);
    if (at + 1 >= keyboard_map_.size())
        return {0, 0};
    return {keyboard_map_[at], keyboard_map_[at + 1]};
}

// On return display_ is connected, XTEST is present and the keyboard map has been requested;
// otherwise it throws ActionError and display_ is null.
void XKeyboard::open()
{
    if (display_ && still_open())
        return;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        if (std::getenv("WAYLAND_DISPLAY"))
            throw ActionError("Key presses need X11, and this Wayland session has no X display (DISPLAY is not set).",
                              kNoKeyboard);
        throw ActionError("Key presses need an X display, and DISPLAY is not set.", kNoKeyboard);
    }
    // Drops a connection that still_open() has just found dead. This comes before load(), which
    // may throw, so display_ never keeps the old pointer.
    close();
    lib_ = &XLibrary::load();
    display_ = lib_->open_display(nullptr);
    if (!display_)
        throw ActionError(std::string("Can’t open the X display ") + display + ".", kNoKeyboard);
    // The two handlers go in together: without an exit handler, Xlib ends the process even when
    // the error handler returns.
    if (lib_->set_io_error_exit_handler) {
        lib_->set_io_error_handler(&quiet_io_error);
        lib_->set_io_error_exit_handler(display_, &keep_running, nullptr);
    }
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!lib_->query_xtest || !lib_->fake_key
        || !lib_->query_xtest(display_, &event_base, &error_base, &major, &minor)) {
        // Without this close, the next open() would find a live display_ and return early,
        // skipping the XTEST check.
        close();
        throw ActionError("The X display has no XTEST extension, so keys can’t be pressed.", kNoKeyboard);
    }
    read_keyboard_map();
}

bool XKeyboard::load()
{
    try {
        XLibrary::load();
        return true;
    } catch (const ActionError &) {
        return false;
    }
}

bool XKeyboard::prepare()
{
    try {
        open();
    } catch (const ActionError &) {
        return false;
    }
    // Xlib's own copy of the keyboard map is fetched now rather than at the first key.
    lib_->keysym_to_keycode(display_, XK_a);
    return true;
}

// Every key code is looked up before the first event is sent, so a missing key throws while
// nothing is held down. Needs an open display.
void XKeyboard::tap(unsigned long keysym, const std::vector<unsigned long> &held, const std::string &what)
{
    const KeyCode code = lib_->keysym_to_keycode(display_, keysym);
    if (code == 0)
        throw ActionError("Can’t press " + what + ": no key on this keyboard produces it.", kBadKey);
    const auto [plain, shifted] = levels(code);
    // On a US layout the key for "A" has the levels 0x61 and 0x41. Asking for 0x41 differs from
    // the plain level and equals the shifted one, so Shift is added; asking for 0x61 adds none.
    const bool needs_shift = plain != keysym && shifted == keysym;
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
    // Released in reverse, so the modifier pressed first is let go last.
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it)
        lib_->fake_key(display_, *it, False, CurrentTime);
    // Xlib buffers requests; this sends them and waits until the server has handled them.
    lib_->sync(display_, False);
}

namespace {

// Keeps the order of the names, which is the order tap() presses them in. One unknown name fails
// the whole list, before a display is needed.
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
    // Each character is a complete tap, with the modifiers pressed and released around it. A
    // character without a key throws here, after the ones before it have been typed.
    for (char32_t c : utf8_decode(text))
        tap(keysym_for_char(c), held, "“" + utf8_encode(c) + "”");
}

void XKeyboard::toggle(const std::string &key, bool down)
{
    unsigned long keysym = keysym_for_modifier(key);
    if (keysym == 0) {
        const std::u32string chars = utf8_decode(key);
        // Counts code points, not bytes, so "é" as one code point passes although it takes two
        // bytes in UTF-8. An empty key fails here.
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
    // Only one half of a press is sent: the key stays down after this returns, until a call with
    // down false.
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
    // The 0 is relative to the keyboard's base bell volume, so it means the usual loudness and not
    // silence.
    lib_->bell(display_, 0);
    lib_->sync(display_, False);
    return true;
}
