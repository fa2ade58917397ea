#pragma once

#include "key_sender.h"

#include <memory>
#include <string>
#include <vector>

class VirtualKeyboard;

// Keys on a wlroots compositor: pressed by this script's own virtual keyboard, or, while an
// earlier `key down` holds a key, by the key holder that keeps it held (see KeyHolder).
class WaylandKeys : public KeySender {
public:
    // nullptr when the compositor offers no virtual keyboard.
    static std::unique_ptr<WaylandKeys> for_display();
    ~WaylandKeys() override;

    void press_key_code(int mac_code, const std::vector<std::string> &modifiers) override;
    void type_text(const std::string &text, const std::vector<std::string> &modifiers) override;
    void toggle(const std::string &key, bool down) override;
    bool bell() override { return false; }
    bool prepare() override;

private:
    explicit WaylandKeys(std::unique_ptr<VirtualKeyboard> own);
    static std::vector<std::string> request(const std::string &kind, const std::string &value,
                                            const std::vector<std::string> &modifiers);

    std::unique_ptr<VirtualKeyboard> own_;
};
