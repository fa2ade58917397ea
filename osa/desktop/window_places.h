#pragma once

#include <memory>
#include <string>
#include <vector>

// Where windows are and how big, the window in front and the screen, from a compositor that
// tells its own scripts or clients (sway's IPC, KWin's scripting); X sessions ask the X window
// manager instead (WindowTool).
class WindowPlaces {
public:
    virtual ~WindowPlaces() = default;

    // The command name of the process whose window has the focus; "" when none has.
    virtual std::string active_process() = 0;
    // {left, top, right, bottom} of the application's index-th window, the focused one first,
    // title bar included, as on a Mac.
    virtual std::vector<int> bounds(const std::string &app, int index) = 0;
    virtual void set_bounds(const std::string &app, int index, const std::vector<int> &bounds) = 0;
    // Takes every window of the application out of sight.
    virtual void hide(const std::string &app) = 0;
    // {left, top, right, bottom} of the screen with the focus.
    virtual std::vector<int> screen() = 0;

    // The compositor's window places in this session; nullptr when it tells nobody.
    static std::unique_ptr<WindowPlaces> for_session();
};
