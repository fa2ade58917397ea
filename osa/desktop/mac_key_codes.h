#pragma once

#include <string>

// X keysym for a macOS virtual key code (US layout positions); 0 when the code has no key here.
unsigned long keysym_for_mac_key_code(int code);

// The key a recorded modifier presses on Linux. The recorder writes "command down" for Ctrl,
// so a recorded combination replays as it was pressed: command → Ctrl, control → Super,
// option → Alt, shift → Shift. 0 for an unknown name.
unsigned long keysym_for_modifier(const std::string &name);
