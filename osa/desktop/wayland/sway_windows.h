#pragma once

#include "sway_ipc.h"

#include <memory>
#include <string>
#include <vector>

// Window places and sizes, the window in front and the screen through sway's IPC: the
// foreign-toplevel list a wlroots compositor gives says nothing of where windows are.
// Windows of Wayland and of X applications alike; names are tried in every form a program
// may carry (app_id, X class and instance, process name).
class SwayWindows {
public:
    // nullptr when this session is not sway's.
    static std::unique_ptr<SwayWindows> connect();

    // The command name of the process whose window has the focus; "" when none has.
    std::string active_process();
    // {left, top, right, bottom} of the application's index-th window, the focused one first.
    std::vector<int> bounds(const std::string &app, int index);
    // Floats the window first: a tiled window's place and size are the layout's.
    void set_bounds(const std::string &app, int index, const std::vector<int> &bounds);
    // Moves every window of the application to the scratchpad, sway's stand-in for hiding.
    void hide(const std::string &app);
    // {left, top, right, bottom} of the output with the focus.
    std::vector<int> screen();

private:
    struct Window {
        long long id = 0;
        int pid = 0;
        bool focused = false;
        std::vector<std::string> names;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit SwayWindows(std::unique_ptr<SwayIpc> ipc) : ipc_(std::move(ipc)) {}
    std::vector<Window> windows(const std::string &construct);
    std::vector<Window> windows_of(const std::string &app, const std::string &construct);
    Window window(const std::string &app, int index, const std::string &construct);
    void run(const std::string &command, const std::string &construct);

    std::unique_ptr<SwayIpc> ipc_;
};
