#pragma once

#include <string>
#include <vector>

struct _XDisplay;
struct XLibrary;

// Presses keys on the X display through XTest. libX11 and libXtst are loaded on first use,
// so the tools start fast and run where there is no X at all.
class XKeyboard {
public:
    XKeyboard();
    ~XKeyboard();
    XKeyboard(const XKeyboard &) = delete;
    XKeyboard &operator=(const XKeyboard &) = delete;

    void press_key_code(int mac_code, const std::vector<std::string> &modifiers);
    void type_text(const std::string &text, const std::vector<std::string> &modifiers);
    // Holds (down) or lets go of a modifier ("command down" …) or the key of one character. A key
    // left held stays held after the tool exits, as on a Mac, until `key up`.
    void toggle(const std::string &key, bool down);
    // Rings the X bell; false when there is no display.
    bool bell();

private:
    void open();
    void tap(unsigned long keysym, const std::vector<unsigned long> &held, const std::string &what);

    const XLibrary *lib_ = nullptr;
    _XDisplay *display_ = nullptr;
};
