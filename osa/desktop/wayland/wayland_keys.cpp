#include "wayland_keys.h"

#include "key_holder.h"
#include "virtual_keyboard.h"

WaylandKeys::WaylandKeys(std::unique_ptr<VirtualKeyboard> own) : own_(std::move(own)) {}

WaylandKeys::~WaylandKeys() = default;

std::unique_ptr<WaylandKeys> WaylandKeys::for_display()
{
    std::unique_ptr<VirtualKeyboard> own = VirtualKeyboard::connect();
    if (!own)
        return nullptr;
    return std::unique_ptr<WaylandKeys>(new WaylandKeys(std::move(own)));
}

bool WaylandKeys::prepare() { return own_->prepare(); }

std::vector<std::string> WaylandKeys::request(const std::string &kind, const std::string &value,
                                              const std::vector<std::string> &modifiers)
{
    std::vector<std::string> fields{kind, value};
    fields.insert(fields.end(), modifiers.begin(), modifiers.end());
    return fields;
}

void WaylandKeys::press_key_code(int mac_code, const std::vector<std::string> &modifiers)
{
    if (!KeyHolder::send(request("code", std::to_string(mac_code), modifiers)))
        own_->press_key_code(mac_code, modifiers);
}

void WaylandKeys::type_text(const std::string &text, const std::vector<std::string> &modifiers)
{
    if (!KeyHolder::send(request("text", text, modifiers)))
        own_->type_text(text, modifiers);
}

void WaylandKeys::toggle(const std::string &key, bool down)
{
    const std::vector<std::string> fields{"toggle", key, down ? "down" : "up"};
    if (KeyHolder::send(fields))
        return;
    if (down && KeyHolder::start() && KeyHolder::send(fields))
        return;
    // Without a holder the key stays held only until this script ends.
    own_->toggle(key, down);
}
