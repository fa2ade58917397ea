#pragma once

#include "listed_window.h"
#include "sway_ipc.h"
#include "window_places.h"

#include <memory>
#include <string>
#include <vector>

// Window places and sizes, the window in front and the screen through sway's IPC: the
// foreign-toplevel list a wlroots compositor gives says nothing of where windows are.
// Windows of Wayland and of X applications alike; names are tried in every form a program
// may carry (app_id, X class and instance, process name).
class SwayWindows : public WindowPlaces {
public:
    // nullptr when this session is not sway's.
    static std::unique_ptr<SwayWindows> connect();

    std::string active_process() override;
    std::vector<int> bounds(const std::string &app, int index) override;
    // Floats the window first: a tiled window's place and size are the layout's.
    void set_bounds(const std::string &app, int index, const std::vector<int> &bounds) override;
    // Moves every window of the application to the scratchpad, sway's stand-in for hiding.
    void hide(const std::string &app) override;
    // The output with the focus.
    std::vector<int> screen() override;

private:
    explicit SwayWindows(std::unique_ptr<SwayIpc> ipc) : ipc_(std::move(ipc)) {}
    std::vector<ListedWindow> windows(const std::string &construct);
    void run(const std::string &command, const std::string &construct);

    std::unique_ptr<SwayIpc> ipc_;
};
