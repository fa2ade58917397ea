/*
 * Routes each key request to a key holder if one takes it, and otherwise to this script's own
 * keyboard. Both come from the same maker: open() calls it once for own_ and keeps it in make_ for
 * starting a holder later.
 */
#include "wayland_keys.h"

#include "key_holder.h"
#include "portal/portal_keyboard.h"
#include "virtual_keyboard.h"

WaylandKeys::WaylandKeys(std::unique_ptr<HeldKeyboard> own, HeldKeyboard::Maker make) : own_(std::move(own)), make_(make) {}

WaylandKeys::~WaylandKeys() = default;

std::unique_ptr<WaylandKeys> WaylandKeys::open(HeldKeyboard::Maker make)
{
    // Making the keyboard now shows whether the session offers one. The other methods rely on own_
    // not being null.
    std::unique_ptr<HeldKeyboard> own = make();
    if (!own)
        return nullptr;
    return std::unique_ptr<WaylandKeys>(new WaylandKeys(std::move(own), make));
}

std::unique_ptr<WaylandKeys> WaylandKeys::for_display()
{
    // The return type is spelled out so that the pointer, null included, converts to the base
    // class the maker returns.
    return open([]() -> std::unique_ptr<HeldKeyboard> { return VirtualKeyboard::connect(); });
}

std::unique_ptr<WaylandKeys> WaylandKeys::through_portal()
{
    return open([]() -> std::unique_ptr<HeldKeyboard> { return PortalKeyboard::connect(); });
}

// A keyboard worth keeping is the holder's: a spare starts it while it waits, rather than
// make a keyboard of its own.
bool WaylandKeys::prepare()
{
    // A running holder is enough; another is started only when there is none.
    if (own_->worth_keeping())
        return KeyHolder::running() || KeyHolder::start(make_);
    return own_->prepare();
}

bool WaylandKeys::through_holder(const std::vector<std::string> &request)
{
    // A running holder is tried first whatever the keyboard, since it may be holding a key from an
    // earlier script.
    if (KeyHolder::send(request))
        return true;
    return own_->worth_keeping() && KeyHolder::start(make_) && KeyHolder::send(request);
}

std::vector<std::string> WaylandKeys::request(const std::string &kind, const std::string &value,
                                              const std::vector<std::string> &modifiers)
{
    // The kind and value come first and the modifiers follow, one field each: code 36 with shift
    // becomes "code", "36", "shift".
    std::vector<std::string> fields{kind, value};
    fields.insert(fields.end(), modifiers.begin(), modifiers.end());
    return fields;
}

void WaylandKeys::press_key_code(int mac_code, const std::vector<std::string> &modifiers)
{
    if (!through_holder(request("code", std::to_string(mac_code), modifiers)))
        own_->press_key_code(mac_code, modifiers);
}

void WaylandKeys::type_text(const std::string &text, const std::vector<std::string> &modifiers)
{
    if (!through_holder(request("text", text, modifiers)))
        own_->type_text(text, modifiers);
}

void WaylandKeys::toggle(const std::string &key, bool down)
{
    const std::vector<std::string> fields{"toggle", key, down ? "down" : "up"};
    if (KeyHolder::send(fields))
        return;
    // Pressing down starts a holder even for a keyboard not worth keeping, because the key has to
    // outlast the script. Letting go starts none: a new holder would have nothing held.
    if (down && KeyHolder::start(make_) && KeyHolder::send(fields))
        return;
    // Without a holder the key stays held only until this script ends.
    own_->toggle(key, down);
}
