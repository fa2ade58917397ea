#pragma once

#include <memory>
#include <string>
#include <vector>

// Finds and raises applications' windows through whatever manages windows in this session.
class WindowControl {
public:
    virtual ~WindowControl() = default;

    // Asks for a window whose class or instance name matches one of `names` (ignoring case) to
    // be activated. False when there is no such window or nobody to ask.
    virtual bool raise(const std::vector<std::string> &names) = 0;
    // True when the active window matches one of `names`; throws ActionError when there is no
    // one to ask.
    virtual bool is_active(const std::vector<std::string> &names) = 0;
    // True when Wayland applications' windows are among those found, not only X ones.
    virtual bool lists_wayland_windows() const { return false; }

    // The window control for this session.
    static std::unique_ptr<WindowControl> for_session();
};
