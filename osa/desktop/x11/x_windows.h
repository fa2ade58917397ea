#pragma once

#include "window_control.h"

#include <string>
#include <vector>

// Brings a running application's window forward through the window manager.
class XWindows : public WindowControl {
public:
    // Looks for a managed window whose class or instance name matches one of `names`
    // (ignoring case) and asks the window manager to activate it. False when there is no
    // X display, no window manager list, or no such window.
    bool raise(const std::vector<std::string> &names) override;
    // True when the window the window manager calls active matches one of `names`; throws
    // ActionError when there is no X display to ask.
    bool is_active(const std::vector<std::string> &names) override;
};
