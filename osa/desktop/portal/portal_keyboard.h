#pragma once

#include "held_keyboard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KeyLayout;
class PortalBus;

// Presses keys through the desktop's RemoteDesktop portal (GNOME, KDE Plasma). The desktop
// asks the user once; its answer is kept (RestoreToken) so later scripts are let through
// without asking. `key code` and modifiers press keys by position (as on a Mac); typed text
// goes by symbol, so it comes out right on any layout.
class PortalKeyboard : public HeldKeyboard {
public:
    // nullptr when no portal answers on the session bus.
    static std::unique_ptr<PortalKeyboard> connect();
    ~PortalKeyboard() override;
    PortalKeyboard(const PortalKeyboard &) = delete;
    PortalKeyboard &operator=(const PortalKeyboard &) = delete;

    void press_key_code(int mac_code, const std::vector<std::string> &modifiers) override;
    void type_text(const std::string &text, const std::vector<std::string> &modifiers) override;
    void toggle(const std::string &key, bool down) override;
    bool bell() override { return false; }
    bool holds_keys() const override { return !down_.empty() || !held_keysyms_.empty(); }
    int fd() const override;
    bool dispatch() override;

private:
    explicit PortalKeyboard(std::unique_ptr<PortalBus> bus);
    void start();
    int code_for(unsigned long keysym, const std::string &what);
    void key(int code, bool down);
    void keysym(uint32_t keysym, bool down);
    void with_modifiers(const std::vector<std::string> &modifiers, void (PortalKeyboard::*press)(unsigned long),
                        unsigned long value);
    void tap_code(unsigned long code);
    void tap_keysym(unsigned long keysym);

    std::unique_ptr<PortalBus> bus_;
    std::unique_ptr<KeyLayout> layout_;
    std::string session_;
    std::vector<int> down_;
    // Characters held by `key down`, which go by symbol.
    std::vector<uint32_t> held_keysyms_;
};
