#pragma once

#include "held_keyboard.h"

#include <memory>
#include <string>
#include <vector>

// Keys on a Wayland desktop: pressed by the key holder's virtual keyboard, kept between scripts
// (see KeyHolder), or through a session of the desktop's RemoteDesktop portal, this script's own
// unless an earlier `key down` holds a key; by the script's own keyboard when no holder starts.
class WaylandKeys : public KeySender {
public:
    // nullptr when the compositor offers no virtual keyboard.
    static std::unique_ptr<WaylandKeys> for_display();
    // nullptr when no portal answers on the session bus.
    static std::unique_ptr<WaylandKeys> through_portal();
    ~WaylandKeys() override;

    void press_key_code(int mac_code, const std::vector<std::string> &modifiers) override;
    void type_text(const std::string &text, const std::vector<std::string> &modifiers) override;
    void toggle(const std::string &key, bool down) override;
    bool bell() override { return false; }
    bool prepare() override;

private:
    WaylandKeys(std::unique_ptr<HeldKeyboard> own, HeldKeyboard::Maker make);
    static std::unique_ptr<WaylandKeys> open(HeldKeyboard::Maker make);
    // Sends the request to the holder, starting one first for a keyboard worth keeping; false
    // when this script's own keyboard has to press the keys.
    bool through_holder(const std::vector<std::string> &request);
    static std::vector<std::string> request(const std::string &kind, const std::string &value,
                                            const std::vector<std::string> &modifiers);

    std::unique_ptr<HeldKeyboard> own_;
    HeldKeyboard::Maker make_;
};
