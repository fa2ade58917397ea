#include "actions.h"

#include <cstdlib>

void Actions::step() {}

void Actions::unsupported(const std::string &construct)
{
    throw ActionError(construct + " is not supported on this system.", -1708);
}

DialogReply Actions::display_dialog(const DialogRequest &) { unsupported("display dialog"); }

DialogReply Actions::display_alert(const std::string &, const std::string &, const std::vector<std::string> &)
{
    unsupported("display alert");
}

std::vector<std::string> Actions::choose_from_list(const std::vector<std::string> &, const std::string &,
                                                   const std::vector<std::string> &, bool)
{
    unsupported("choose from list");
}

void Actions::key_toggle(const std::string &, bool down) { unsupported(down ? "key down" : "key up"); }

std::string Actions::clipboard() { unsupported("the clipboard"); }

void Actions::set_clipboard(const std::string &) { unsupported("set the clipboard"); }

void Actions::launch(const std::string &) { unsupported("launch"); }

bool Actions::is_running(const std::string &) { unsupported("running"); }

std::string Actions::player_state(const std::string &) { unsupported("player state"); }

std::vector<std::string> Actions::process_names() { unsupported("name of every process"); }

bool Actions::process_exists(const std::string &) { unsupported("exists process"); }

bool Actions::is_frontmost(const std::string &) { unsupported("frontmost of process"); }

void Actions::set_frontmost(const std::string &) { unsupported("set frontmost of process"); }

TrackInfo Actions::current_track(const std::string &) { unsupported("current track"); }

double Actions::player_position(const std::string &) { unsupported("player position"); }

void Actions::set_player_position(const std::string &, double) { unsupported("set player position"); }

std::string Actions::system_attribute(const std::string &name)
{
    const char *value = std::getenv(name.c_str());
    return value ? value : "";
}

std::string Actions::path_to(const std::string &folder) { unsupported("path to " + folder); }
