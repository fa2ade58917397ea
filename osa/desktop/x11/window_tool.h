#pragma once

#include <string>
#include <vector>

// Window sizes and places, the window in front and the screen, through xdotool on an X
// display (XWayland windows included). Names are tried in every form a program may carry.
class WindowTool {
public:
    // The command name of the process that owns the active window; "" when none is active.
    static std::string active_process();
    // {left, top, right, bottom} of the application's index-th window (1 = the first found).
    static std::vector<int> bounds(const std::string &app, int index);
    static void set_bounds(const std::string &app, int index, const std::vector<int> &bounds);
    // Minimizes every window of the application.
    static void hide(const std::string &app);
    // {0, 0, width, height} of the screen.
    static std::vector<int> screen();
};
