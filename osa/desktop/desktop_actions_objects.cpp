/*
 * Handles the microphone, window places, appearance, player options and files for the same class,
 * using the accessors defined with its other actions. Window actions first ask WindowPlaces for a
 * session backend; when it gives none, they go to the X tool through through_x, which turns
 * misleading misses on Wayland into "unsupported". Player options look up the bus name anew on
 * each call, so a player that has quit since the last one is noticed.
 */
#include "desktop_actions.h"

#include "action_error.h"
#include "audio/volume_control.h"
#include "desktop_appearance.h"
#include "desktop_files.h"
#include "players/media_player.h"
#include "players/player_options.h"
#include "window_places.h"
#include "window_reach.h"
#include "x11/window_tool.h"

int DesktopActions::input_volume()
{
    const auto [percent, muted] = mixer().input_settings();
    // A muted microphone reads as 0 whatever its level, matching set_input_volume, where 0 mutes.
    return muted ? 0 : percent;
}

// 0 mutes the microphone, as a Mac's input slider does; any other level unmutes it at that level.
void DesktopActions::set_input_volume(int percent)
{
    if (percent <= 0) {
        mixer().set_input_muted(true);
        return;
    }
    // The level is set before unmuting, so the microphone does not come on for a moment at its old
    // level.
    mixer().set_input_volume(percent);
    mixer().set_input_muted(false);
}

namespace {

// Off sway and KWin, a Wayland desktop shows no other program its windows: only X applications'
// windows are reached, through XWayland's display, and any other miss says so.
template <typename Act>
auto through_x(const std::string &construct, Act act) -> decltype(act())
{
    // On a plain X session the action runs directly and its errors pass through unchanged,
    // including -1728 for a window that was not found.
    if (!WindowReach::wayland_session())
        return act();
    if (!WindowReach::x_display())
        WindowReach::unsupported(construct);
    try {
        return act();
    } catch (const ActionError &error) {
        // On Wayland, -1728 means only that no X window matched; the application may have a
        // Wayland window, so the miss is reported as unsupported. Other errors keep their own
        // number and text.
        if (error.number() != -1728)
            throw;
        WindowReach::unsupported(construct);
    }
}

} // namespace

std::string DesktopActions::frontmost_process()
{
    // A null pointer means no backend of this kind serves the session, and the X path below takes
    // over.
    if (std::unique_ptr<WindowPlaces> places = WindowPlaces::for_session())
        return places->active_process();
    return through_x("frontmost process", [] {
        std::string name = WindowTool::active_process();
        // A Wayland window in front is no X window: not knowing is not "none".
        if (name.empty() && WindowReach::wayland_session())
            WindowReach::unsupported("frontmost process");
        return name;
    });
}

void DesktopActions::hide_process(const std::string &process)
{
    if (std::unique_ptr<WindowPlaces> places = WindowPlaces::for_session())
        return places->hide(process);
    through_x("set visible of process", [&] { WindowTool::hide(process); });
}

std::vector<int> DesktopActions::window_bounds(const std::string &app, int index)
{
    if (std::unique_ptr<WindowPlaces> places = WindowPlaces::for_session())
        return places->bounds(app, index);
    return through_x("bounds of window", [&] { return WindowTool::bounds(app, index); });
}

void DesktopActions::set_window_bounds(const std::string &app, int index, const std::vector<int> &bounds)
{
    if (std::unique_ptr<WindowPlaces> places = WindowPlaces::for_session())
        return places->set_bounds(app, index, bounds);
    through_x("set bounds of window", [&] { WindowTool::set_bounds(app, index, bounds); });
}

std::vector<int> DesktopActions::screen_bounds()
{
    if (std::unique_ptr<WindowPlaces> places = WindowPlaces::for_session())
        return places->screen();
    return through_x("bounds of window of desktop", [] { return WindowTool::screen(); });
}

bool DesktopActions::dark_mode() { return DesktopAppearance::dark_mode(); }

void DesktopActions::set_dark_mode(bool dark) { DesktopAppearance::set_dark_mode(dark); }

void DesktopActions::start_screen_saver() { DesktopAppearance::start_screen_saver(); }

std::string DesktopActions::player_service(const std::string &app)
{
    std::string service;
    // The lookup fills in the service name that PlayerOptions needs; has_player makes the same
    // lookup but gives false where this throws.
    if (!MediaPlayer::running(bus(), app, &service))
        throw ActionError(app + " got an error: Application isn't running.", -600);
    return service;
}

void DesktopActions::play_uri(const std::string &app, const std::string &uri)
{
    PlayerOptions(player_service(app)).open_uri(uri);
}

bool DesktopActions::shuffling(const std::string &app) { return PlayerOptions(player_service(app)).shuffle(); }

void DesktopActions::set_shuffling(const std::string &app, bool on)
{
    PlayerOptions(player_service(app)).set_shuffle(on);
}

std::string DesktopActions::repeating(const std::string &app) { return PlayerOptions(player_service(app)).repeat(); }

void DesktopActions::set_repeating(const std::string &app, const std::string &mode)
{
    PlayerOptions(player_service(app)).set_repeat(mode);
}

// The application name is ignored, so the command runs in whichever terminal DesktopFiles picks.
void DesktopActions::run_in_terminal(const std::string &, const std::string &command)
{
    DesktopFiles::run_in_terminal(command);
}

void DesktopActions::reveal(const std::string &path) { DesktopFiles::reveal(path); }

void DesktopActions::open_file(const std::string &path) { DesktopFiles::open(path); }
