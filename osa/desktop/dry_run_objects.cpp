/*
 * Prints the actions on windows, processes, appearance, players and terminals as script lines and
 * answers reads with fixed values. Nearly all of it goes through tell(), with texts escaped by
 * quoted() first. Setters leave no trace in the object, so a read after a set still gives the
 * fixed value.
 */
#include "dry_run_actions.h"

// Writes the numbers in the order given and does not check how many there are: 0, 0, 960, 540
// gives {0, 0, 960, 540}.
std::string DryRunActions::bounds_text(const std::vector<int> &bounds)
{
    std::string out = "{";
    for (std::size_t i = 0; i < bounds.size(); ++i)
        out += (i ? ", " : "") + std::to_string(bounds[i]);
    return out + "}";
}

// Unlike the other reads here, this one prints no line.
int DryRunActions::input_volume() { return kVolume; }

void DryRunActions::set_input_volume(int percent) { out_ << "set volume input volume " << percent << '\n'; }

std::string DryRunActions::frontmost_process()
{
    tell("System Events", "get name of first process whose frontmost is true");
    return "";
}

void DryRunActions::hide_process(const std::string &process)
{
    tell("System Events", "set visible of process " + quoted(process) + " to false");
}

std::vector<int> DryRunActions::window_bounds(const std::string &app, int index)
{
    tell(app, "get bounds of window " + std::to_string(index));
    // The top left quarter of the screen, {0, 0, 960, 540}, whatever the application or index; the
    // index appears only in the printed line.
    return {0, 0, kScreenWidth / 2, kScreenHeight / 2};
}

void DryRunActions::set_window_bounds(const std::string &app, int index, const std::vector<int> &bounds)
{
    tell(app, "set bounds of window " + std::to_string(index) + " to " + bounds_text(bounds));
}

std::vector<int> DryRunActions::screen_bounds()
{
    tell("Finder", "get bounds of window of desktop");
    // The order is left, top, right, bottom; with the origin at 0, right and bottom equal the
    // width and height.
    return {0, 0, kScreenWidth, kScreenHeight};
}

bool DryRunActions::dark_mode()
{
    tell("System Events", "get dark mode of appearance preferences");
    return false;
}

void DryRunActions::set_dark_mode(bool dark)
{
    // The std::string is needed because two plain character pointers cannot be added.
    tell("System Events", std::string("set dark mode of appearance preferences to ") + (dark ? "true" : "false"));
}

void DryRunActions::start_screen_saver() { tell("System Events", "start current screen saver"); }

void DryRunActions::play_uri(const std::string &app, const std::string &uri) { tell(app, "play track " + quoted(uri)); }

bool DryRunActions::shuffling(const std::string &app)
{
    tell(app, "get shuffling");
    return false;
}

void DryRunActions::set_shuffling(const std::string &app, bool on)
{
    tell(app, std::string("set shuffling to ") + (on ? "true" : "false"));
}

std::string DryRunActions::repeating(const std::string &app)
{
    tell(app, "get repeating");
    return "off";
}

void DryRunActions::set_repeating(const std::string &app, const std::string &mode)
{
    // The mode is a keyword such as off, so it is written without quotes.
    tell(app, "set repeating to " + mode);
}

void DryRunActions::run_in_terminal(const std::string &app, const std::string &command)
{
    // These two spellings get the command that iTerm understands; any other name gets the one of
    // Terminal.
    const bool iterm = app == "iTerm" || app == "iTerm2";
    tell(app, (iterm ? "write text " : "do script ") + quoted(command));
}

void DryRunActions::reveal(const std::string &path) { tell("Finder", "reveal POSIX file " + quoted(path)); }

void DryRunActions::open_file(const std::string &path) { tell("Finder", "open POSIX file " + quoted(path)); }
