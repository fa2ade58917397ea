#pragma once

#include "key_sender.h"

#include <string>
#include <utility>
#include <vector>

struct _XDisplay;
struct XLibrary;

// Presses keys on the X display through XTest. libX11 and libXtst are loaded on first use,
// so the tools start fast and run where there is no X at all. A display opened ahead that
// has gone away since is opened again once.
class XKeyboard : public KeySender {
public:
    XKeyboard();
    ~XKeyboard() override;
    XKeyboard(const XKeyboard &) = delete;
    XKeyboard &operator=(const XKeyboard &) = delete;

    void press_key_code(int mac_code, const std::vector<std::string> &modifiers) override;
    void type_text(const std::string &text, const std::vector<std::string> &modifiers) override;
    void toggle(const std::string &key, bool down) override;
    // Rings the X bell; false when there is no display.
    bool bell() override;
    bool prepare() override;
    // Loads libX11 and libXtst now; false when libX11 is missing.
    static bool load();

private:
    void open();
    // The display opened ahead still answers; its keyboard map is brought up to date.
    bool still_open();
    void close();
    // The keyboard map is read once per connection (and again when it changes), so that a key
    // press costs no round trip of its own to the server.
    void read_keyboard_map();
    // The keysyms of a key code's first two levels (plain, shifted); 0 where it has none.
    std::pair<unsigned long, unsigned long> levels(unsigned char code) const;
    void tap(unsigned long keysym, const std::vector<unsigned long> &held, const std::string &what);

    const XLibrary *lib_ = nullptr;
    _XDisplay *display_ = nullptr;
    int first_code_ = 0;
    int per_code_ = 0;
    std::vector<unsigned long> keyboard_map_;
};
