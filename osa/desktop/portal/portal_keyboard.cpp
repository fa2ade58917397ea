/*
 * Turns requests for key codes, text and held keys into calls on a portal session. The three
 * public press methods check what they can of their arguments first, then call start(), which
 * opens the session on first need and does nothing once session_ is set. From there, positions go
 * out through key() and are noted in down_, while a character held by toggle goes through keysym()
 * and is noted in held_keysyms_. The destructor reads both lists to let go of what is still held
 * before it closes the session.
 */
#include "portal_keyboard.h"

#include "action_error.h"
#include "mac_key_codes.h"
#include "portal_bus.h"
#include "restore_token.h"
#include "utf8.h"
#include "wayland/key_layout.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace {

constexpr int kBadKey = -50;
constexpr int kNotAllowed = -1743;
constexpr int kQuickMs = 10000;
// The first time, the desktop asks the user, who may take a while.
constexpr int kAskMs = 120000;
constexpr uint32_t kKeyboard = 1;
constexpr uint32_t kPersistUntilRevoked = 2;

uint32_t keysym_for_char(char32_t c)
{
    // xkbcommon would turn a newline into Linefeed, not the Return key, so line ends are mapped
    // here. Both characters of a "\r\n" pair map, which gives two Returns.
    if (c == U'\n' || c == U'\r')
        return XKB_KEY_Return;
    if (c == U'\t')
        return XKB_KEY_Tab;
    return xkb_utf32_to_keysym(c);
}

// Runs before start(), so a wrong name fails without opening a session or making the desktop ask
// the user.
void check_modifiers(const std::vector<std::string> &modifiers)
{
    for (const std::string &name : modifiers)
        if (keysym_for_modifier(name) == 0)
            throw ActionError("“" + name + "” is not a modifier key.", kBadKey);
}

} // namespace

PortalKeyboard::PortalKeyboard(std::unique_ptr<PortalBus> bus) : bus_(std::move(bus)) {}

std::unique_ptr<PortalKeyboard> PortalKeyboard::connect()
{
    try {
        auto bus = std::make_unique<PortalBus>();
        if (!bus->has_portal())
            return nullptr;
        // The constructor is private, so make_unique cannot reach it.
        return std::unique_ptr<PortalKeyboard>(new PortalKeyboard(std::move(bus)));
    } catch (const ActionError &) {
        return nullptr;
    }
}

PortalKeyboard::~PortalKeyboard()
{
    // An empty session_ means start() never succeeded: no key went out and there is nothing to
    // close.
    if (session_.empty())
        return;
    try {
        // Loops over a copy, because key() erases from down_ while it releases. An ActionError
        // ends the releasing but must not leave a destructor, and the session is still closed
        // after it.
        for (int code : std::vector<int>(down_))
            key(code, false);
        for (uint32_t held : std::vector<uint32_t>(held_keysyms_))
            keysym(held, false);
    } catch (const ActionError &) {
    }
    bus_->close_session(session_);
}

void PortalKeyboard::start()
{
    if (!session_.empty())
        return;
    // code_for() reads layout_, so it may be called only after start(). A layout from an earlier
    // failed start is used again.
    if (!layout_)
        layout_ = std::make_unique<KeyLayout>();
    const PortalBus::Response created = bus_->request("CreateSession", "", {{"session_handle_token", std::string("korvane")}}, kQuickMs);
    const auto handle = created.results.find("session_handle");
    if (created.code != 0 || handle == created.results.end())
        throw ActionError("The desktop’s remote desktop portal would not open a session for key presses.", kNotAllowed);
    PortalBus::Options devices{{"types", kKeyboard}, {"persist_mode", kPersistUntilRevoked}};
    const std::string token = RestoreToken::load();
    if (!token.empty())
        devices["restore_token"] = token;
    const PortalBus::Response selected = bus_->request("SelectDevices", handle->second, devices, kQuickMs);
    // When the devices are refused, Start is skipped and that refusal takes the same failure path
    // below. Start gets the long timeout because it is the step that may wait for the user's
    // answer.
    const PortalBus::Response started = selected.code == 0 ? bus_->request("Start", handle->second, {}, kAskMs) : selected;
    if (started.code != 0) {
        bus_->close_session(handle->second);
        throw ActionError("The desktop did not allow Korvane to press keys: allow it to control the keyboard "
                          "(Remote Desktop) when the desktop asks, or in its privacy settings.",
                          kNotAllowed);
    }
    // Set only after the portal has granted the session, so after a refusal the next press tries
    // again from the beginning.
    session_ = handle->second;
    const auto kept = started.results.find("restore_token");
    // The file is rewritten only when the portal returned a token other than the one just loaded.
    if (kept != started.results.end() && kept->second != token)
        RestoreToken::save(kept->second);
}

int PortalKeyboard::code_for(unsigned long keysym, const std::string &what)
{
    // Only the keys of the US layout have a position; characters go by symbol.
    const KeyLayout::Key found = layout_->find(static_cast<uint32_t>(keysym));
    if (found.code == 0)
        throw ActionError("Can’t press " + what + ": no key on this keyboard produces it.", kBadKey);
    // XKB key codes are the kernel's plus 8, and the portal takes the kernel's: Return is 36 in
    // XKB and goes out as 28.
    return static_cast<int>(found.code) - 8;
}

void PortalKeyboard::key(int code, bool down)
{
    // Sent before the list changes, so if the call throws, down_ still shows the state before it.
    // A code is listed once however often it is pressed, and one release removes it.
    bus_->notify("NotifyKeyboardKeycode", session_, code, down ? 1 : 0);
    if (down && std::find(down_.begin(), down_.end(), code) == down_.end())
        down_.push_back(code);
    if (!down)
        down_.erase(std::remove(down_.begin(), down_.end(), code), down_.end());
}

void PortalKeyboard::keysym(uint32_t value, bool down)
{
    bus_->notify("NotifyKeyboardKeysym", session_, static_cast<int32_t>(value), down ? 1 : 0);
    const auto held = std::find(held_keysyms_.begin(), held_keysyms_.end(), value);
    if (down && held == held_keysyms_.end())
        held_keysyms_.push_back(value);
    if (!down && held != held_keysyms_.end())
        held_keysyms_.erase(held);
}

int PortalKeyboard::fd() const { return bus_->fd(); }

bool PortalKeyboard::dispatch() { return bus_->dispatch(); }

void PortalKeyboard::tap_code(unsigned long code)
{
    key(static_cast<int>(code), true);
    key(static_cast<int>(code), false);
}

void PortalKeyboard::tap_keysym(unsigned long value)
{
    // Goes past keysym() on purpose of the list: a character that toggle holds stays in
    // held_keysyms_ after it is typed, and is still released at the end.
    bus_->notify("NotifyKeyboardKeysym", session_, static_cast<int32_t>(value), 1);
    bus_->notify("NotifyKeyboardKeysym", session_, static_cast<int32_t>(value), 0);
}

void PortalKeyboard::with_modifiers(const std::vector<std::string> &modifiers,
                                    void (PortalKeyboard::*press)(unsigned long), unsigned long value)
{
    // Holds just the modifiers that are not down yet, so one held by toggle stays held afterwards:
    // with A held and A and B asked for, B alone is pressed and released. Every code is looked up
    // before the first press, so a modifier without a key throws with nothing pressed.
    std::vector<int> pressed;
    for (const std::string &name : modifiers) {
        const int code = code_for(keysym_for_modifier(name), "“" + name + "”");
        if (std::find(down_.begin(), down_.end(), code) == down_.end())
            pressed.push_back(code);
    }
    for (int code : pressed)
        key(code, true);
    (this->*press)(value);
    // Releases in the opposite order, as fingers would: A, B, the key, then B, A.
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it)
        key(*it, false);
}

void PortalKeyboard::press_key_code(int mac_code, const std::vector<std::string> &modifiers)
{
    const unsigned long keysym = keysym_for_mac_key_code(mac_code);
    if (keysym == 0)
        throw ActionError("Key code " + std::to_string(mac_code) + " has no key on this system.", kBadKey);
    check_modifiers(modifiers);
    start();
    // Needs the layout that start() loads. The code then travels as unsigned long because both tap
    // methods share one signature for with_modifiers().
    const int code = code_for(keysym, "key code " + std::to_string(mac_code));
    with_modifiers(modifiers, &PortalKeyboard::tap_code, static_cast<unsigned long>(code));
}

void PortalKeyboard::type_text(const std::string &text, const std::vector<std::string> &modifiers)
{
    check_modifiers(modifiers);
    start();
    // Characters are sent as they are reached, each with its own press and release of the
    // modifiers. When one has no symbol, those before it have already been typed.
    for (char32_t c : utf8_decode(text)) {
        const uint32_t keysym = keysym_for_char(c);
        if (keysym == XKB_KEY_NoSymbol)
            throw ActionError("Can’t press “" + utf8_encode(c) + "”: no key on this keyboard produces it.", kBadKey);
        with_modifiers(modifiers, &PortalKeyboard::tap_keysym, keysym);
    }
}

void PortalKeyboard::toggle(const std::string &key_name, bool down)
{
    const unsigned long modifier = keysym_for_modifier(key_name);
    const std::u32string chars = utf8_decode(key_name);
    // A modifier name wins over a character; anything else must decode to exactly one character,
    // and this is settled before a session is opened.
    if (modifier == 0 && chars.size() != 1)
        throw ActionError("Can’t " + std::string(down ? "hold" : "let go of") + " “" + key_name
                              + "”: give a modifier or one character.",
                          kBadKey);
    start();
    if (modifier != 0) {
        const int code = code_for(modifier, "“" + key_name + "”");
        // Sends only when the state would change: holding a modifier already in down_, or letting
        // go of one that is not, does nothing.
        if ((std::find(down_.begin(), down_.end(), code) != down_.end()) != down)
            key(code, down);
        return;
    }
    keysym(keysym_for_char(chars.front()), down);
}
