#pragma once

#include <memory>
#include <string>
#include <vector>

// Sends key presses to the desktop's windows. One backend per display protocol; the actions
// only see this, so the one that fits the session is picked when keys are first needed.
class KeySender {
public:
    virtual ~KeySender() = default;

    virtual void press_key_code(int mac_code, const std::vector<std::string> &modifiers) = 0;
    virtual void type_text(const std::string &text, const std::vector<std::string> &modifiers) = 0;
    // Holds (down) or lets go of a modifier ("command down" …) or the key of one character. A key
    // left held stays held after the tool exits, as on a Mac, until `key up`.
    virtual void toggle(const std::string &key, bool down) = 0;
    // Rings the bell; false when there is nothing to ring it on.
    virtual bool bell() = 0;
    // Opens now what sending needs (a warm spare does this while it waits), so that a key then
    // costs only the sending; false when it cannot, and the first key tries again.
    virtual bool prepare() { return false; }

    // The sender for this session.
    static std::unique_ptr<KeySender> for_session();
    // One line saying which windows keys reach on this desktop and through what, so a user
    // can tell why keys do or do not arrive.
    static std::string session_route();
};
