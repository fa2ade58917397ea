#include "actions.h"

#include <cstdlib>

// Returning normally lets the script go on, so a run has no bound unless an override throws.
void Actions::step() {}

// The one place that builds this error: "launch" becomes "launch is not supported on this
// system.", with number -1708. It is declared [[noreturn]], which is why the defaults below with a
// result type need no return statement; it must therefore keep throwing on every path.
void Actions::unsupported(const std::string &construct)
{
    throw ActionError(construct + " is not supported on this system.", -1708);
}

DialogReply Actions::display_dialog(const DialogRequest &) { unsupported("display dialog"); }

DialogReply Actions::display_alert(const std::string &, const std::string &, const std::vector<std::string> &)
{
    unsupported("display alert");
}

// Throws instead of returning an empty list, because an empty list already means that the user
// cancelled.
std::vector<std::string> Actions::choose_from_list(const std::vector<std::string> &, const std::string &,
                                                   const std::vector<std::string> &, bool)
{
    unsupported("choose from list");
}

// One method serves two script commands, so the direction picks the name: down true reports "key
// down", false reports "key up".
void Actions::key_toggle(const std::string &, bool down) { unsupported(down ? "key down" : "key up"); }

std::string Actions::clipboard() { unsupported("the clipboard"); }

void Actions::set_clipboard(const std::string &) { unsupported("set the clipboard"); }

void Actions::launch(const std::string &) { unsupported("launch"); }

// Answering false would claim that the application is not running; the error says instead that the
// question can't be answered here.
bool Actions::is_running(const std::string &) { unsupported("running"); }

std::string Actions::player_state(const std::string &) { unsupported("player state"); }

std::vector<std::string> Actions::process_names() { unsupported("name of every process"); }

bool Actions::process_exists(const std::string &) { unsupported("exists process"); }

bool Actions::is_frontmost(const std::string &) { unsupported("frontmost of process"); }

void Actions::set_frontmost(const std::string &) { unsupported("set frontmost of process"); }

TrackInfo Actions::current_track(const std::string &) { unsupported("current track"); }

double Actions::player_position(const std::string &) { unsupported("player position"); }

void Actions::set_player_position(const std::string &, double) { unsupported("set player position"); }

// Works without a desktop, since it only reads this process's environment, and so has a real
// default. A script can't tell an unset variable from an empty one, as both give "".
std::string Actions::system_attribute(const std::string &name)
{
    const char *value = std::getenv(name.c_str());
    return value ? value : "";
}

// The folder goes into the message, so "music folder" is reported as "path to music folder is not
// supported on this system."
std::string Actions::path_to(const std::string &folder) { unsupported("path to " + folder); }

// Puts quotes around the ID, as a script writes it: application id "org.example.Player".
std::string Actions::application_for_id(const std::string &id) { unsupported("application id \"" + id + "\""); }

std::string Actions::read_file(const std::string &) { unsupported("read"); }

int Actions::input_volume() { unsupported("input volume"); }

void Actions::set_input_volume(int) { unsupported("set volume input volume"); }

// Throws rather than returning "", which is the answer for a desktop that was asked and knows of
// no front application.
std::string Actions::frontmost_process() { unsupported("the frontmost process"); }

void Actions::hide_process(const std::string &) { unsupported("set visible of process"); }

// The application and the window index play no part in the error, so the message is the same for
// every window.
std::vector<int> Actions::window_bounds(const std::string &, int) { unsupported("bounds of window"); }

void Actions::set_window_bounds(const std::string &, int, const std::vector<int> &) { unsupported("set bounds of window"); }

std::vector<int> Actions::screen_bounds() { unsupported("bounds of the desktop"); }

bool Actions::dark_mode() { unsupported("dark mode"); }

void Actions::set_dark_mode(bool) { unsupported("set dark mode"); }

void Actions::start_screen_saver() { unsupported("start current screen saver"); }

void Actions::play_uri(const std::string &, const std::string &) { unsupported("play track"); }

bool Actions::shuffling(const std::string &) { unsupported("shuffling"); }

void Actions::set_shuffling(const std::string &, bool) { unsupported("set shuffling"); }

// The modes are plain strings, so a default such as "off" would look like a real player's answer;
// the error can't be mistaken for one.
std::string Actions::repeating(const std::string &) { unsupported("repeating"); }

void Actions::set_repeating(const std::string &, const std::string &) { unsupported("set repeating"); }

void Actions::run_in_terminal(const std::string &, const std::string &) { unsupported("do script"); }

void Actions::reveal(const std::string &) { unsupported("reveal"); }

void Actions::open_file(const std::string &) { unsupported("open"); }
