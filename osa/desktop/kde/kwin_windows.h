#pragma once

#include "listed_window.h"
#include "window_control.h"
#include "window_places.h"

#include <memory>
#include <string>
#include <vector>

class KWinScript;

// Windows on KDE Plasma's Wayland session, reached through KWin's scripting: KWin lists them
// (Wayland's and XWayland's), raises them, places them and minimizes them for its own scripts.
class KWinWindows : public WindowControl, public WindowPlaces {
public:
    // nullptr off a Wayland session or when KWin is not on the session bus.
    static std::unique_ptr<KWinWindows> connect();
    ~KWinWindows() override;

    bool raise(const std::vector<std::string> &names) override;
    bool is_active(const std::vector<std::string> &names) override;
    bool lists_wayland_windows() const override { return true; }

    std::string active_process() override;
    std::vector<int> bounds(const std::string &app, int index) override;
    void set_bounds(const std::string &app, int index, const std::vector<int> &bounds) override;
    // Minimizes them: KWin's hiding.
    void hide(const std::string &app) override;
    std::vector<int> screen() override;

private:
    explicit KWinWindows(std::unique_ptr<KWinScript> script);
    std::vector<ListedWindow> windows(const std::string &construct);
    // Does `action` ("activate", "place" or "minimize") to the window with this id; false when
    // it is gone.
    bool act(const std::string &id, const std::string &action, const std::string &construct,
             const std::vector<int> &bounds = {});

    std::unique_ptr<KWinScript> script_;
};
