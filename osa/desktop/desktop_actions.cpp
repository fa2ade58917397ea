/*
 * Carries out script actions through the bus, keyboard, mixer and window objects kept here,
 * through static desktop helpers, or through command-line tools run as child processes. Each
 * accessor fills its pointer on first use, and later actions share that object. Player actions
 * build a short-lived MediaPlayer over the shared bus for each call. Finding an application
 * combines its desktop entry, processes, windows and bus player. Errors raised here for a missing
 * target carry -1728, those for a failing tool or service -2700, and a failed shell command passes
 * on its exit status.
 */
#include "desktop_actions.h"

#include "action_error.h"
#include "child_process.h"
#include "dbus/dbus_session.h"
#include "desktop_clipboard.h"
#include "desktop_dialogs.h"
#include "desktop_entry.h"
#include "file_contents.h"
#include "desktop_processes.h"
#include "desktop_tools.h"
#include "players/media_player.h"
#include "audio/volume_control.h"
#include "key_sender.h"
#include "warm_services.h"
#include "window_control.h"
#include "window_reach.h"
#include "xdg_folders.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Limit for tools that should hand over and return, such as opening a location; speech and shell
// commands pass -1 instead.
constexpr int kToolTimeoutMs = 5000;
constexpr int kServiceError = -2700;

// Takes off at most one line end, so "a\r\n" becomes "a" and "a\n\n" becomes "a\n"; the "\r" goes
// second because it stands before the "\n".
std::string trim_final_newline(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

// Runs the first of several tools that is installed; a tool that runs and fails is an error.
void run_first(const std::vector<std::vector<std::string>> &choices, int timeout_ms, const std::string &construct,
               const std::string &package)
{
    for (const auto &argv : choices) {
        const ChildProcess::Result r = ChildProcess::run(argv, timeout_ms);
        // Only a tool that did not start leads on to the next one; a timeout or bad status ends
        // the search, so an action half done is not repeated.
        if (!r.started)
            continue;
        if (r.timed_out)
            throw ActionError(construct + ": " + argv[0] + " did not finish in time.", kServiceError);
        if (r.status != 0) {
            std::string detail = trim_final_newline(r.err);
            // Keeps the first line of the error text; without a newline, find gives npos and
            // substr keeps it all.
            detail = detail.substr(0, detail.find('\n'));
            if (detail.empty())
                detail = argv[0] + " exited with status " + std::to_string(r.status);
            throw ActionError(construct + ": " + detail, kServiceError);
        }
        return;
    }
    std::vector<std::string> names;
    for (const auto &argv : choices)
        names.push_back(argv[0]);
    DesktopTools::missing(construct, names, package);
}

} // namespace

DesktopActions::DesktopActions() = default;
DesktopActions::~DesktopActions() = default;

DBusSession &DesktopActions::bus()
{
    if (!bus_)
        bus_ = WarmServices::take_bus();
    // A fresh session is not opened here; its first call connects and reports a missing bus.
    if (!bus_)
        bus_ = std::make_unique<DBusSession>();
    return *bus_;
}

KeySender &DesktopActions::keyboard()
{
    if (!keyboard_)
        keyboard_ = WarmServices::take_keyboard();
    if (!keyboard_)
        keyboard_ = KeySender::for_session();
    return *keyboard_;
}

VolumeControl &DesktopActions::mixer()
{
    if (!mixer_)
        mixer_ = WarmServices::take_mixer();
    if (!mixer_)
        mixer_ = VolumeControl::for_session();
    return *mixer_;
}

WindowControl &DesktopActions::windows()
{
    // Unlike the other three accessors, this one has no warm instance to take over.
    if (!windows_)
        windows_ = WindowControl::for_session();
    return *windows_;
}

void DesktopActions::delay(double seconds)
{
    // 1.25 gives tv_sec 1 and tv_nsec 250000000; the fraction goes in separately because nanosleep
    // rejects a tv_nsec of a full second or more.
    timespec wait{};
    wait.tv_sec = static_cast<time_t>(seconds);
    wait.tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    // When a signal cuts the sleep short, nanosleep stores the time left in wait, so the loop
    // sleeps only the rest; any other error ends the delay.
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

void DesktopActions::beep(int count)
{
    for (int i = 0; i < count; ++i) {
        if (keyboard().bell())
            continue;
        // Without a bell from the keyboard backend, the terminal's is rung; /dev/tty reaches it
        // even when standard output is redirected.
        const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (tty < 0)
            return;
        const ssize_t ignored = write(tty, "\a", 1);
        static_cast<void>(ignored);
        close(tty);
    }
}

void DesktopActions::say(const std::string &text)
{
    // The "--" ends the options, so text such as "-5 degrees" is spoken rather than parsed; -w
    // makes spd-say wait until the speech is over.
    run_first({{"espeak-ng", "--", text}, {"spd-say", "-w", "--", text}}, -1, "say", "espeak-ng");
}

void DesktopActions::notify(const std::string &text, const std::string &title, const std::string &subtitle)
{
    const std::string summary = title.empty() ? "Korvane" : title;
    // The subtitle becomes the first line of the body: "Done" with the text "3 files" gives
    // "Done\n3 files".
    const std::string body = subtitle.empty() ? text : subtitle + "\n" + text;
    bus().notify("Korvane", summary, body);
}

std::string DesktopActions::shell(const std::string &command)
{
    const ChildProcess::Result r = ChildProcess::run({"/bin/sh", "-c", command}, -1);
    if (!r.started)
        throw ActionError(std::string("Can’t run /bin/sh: ") + std::strerror(r.error), kServiceError);
    if (r.status != 0) {
        std::string detail = trim_final_newline(r.err);
        if (detail.empty())
            detail = "The command exited with a non-zero status.";
        // The error number is the command's own status, so a script can tell "exit 3" from "exit
        // 4"; the message keeps the whole error text, not just its first line.
        throw ActionError(detail, r.status);
    }
    return trim_final_newline(r.out);
}

void DesktopActions::open_location(const std::string &url)
{
    run_first({{"xdg-open", url}, {"gio", "open", url}}, kToolTimeoutMs, "open location", "xdg-utils");
}

bool DesktopActions::has_player(const std::string &app)
{
    std::string service;
    try {
        return MediaPlayer::running(bus(), app, &service);
    } catch (const ActionError &) {
        // A bus failure counts as no player, so activate and is_running can rely on their other
        // sources.
        return false;
    }
}

void DesktopActions::start(const std::string &app, const std::string &construct)
{
    DesktopEntry entry;
    if (!entry.find(app))
        throw ActionError("Can’t get application \"" + app + "\": no desktop entry matches it.", -1728);
    // The result is read as an errno value, 0 for success. The command must hold at least the
    // program, since front() is read without a check.
    const int error = ChildProcess::start_detached(entry.command());
    if (error != 0)
        throw ActionError(construct + " " + app + ": " + entry.command().front() + ": " + std::strerror(error),
                          kServiceError);
}

void DesktopActions::activate(const std::string &app)
{
    // The order runs from the player's own raise to an open window and only then to a new start,
    // so an application already on screen is not started again.
    if (has_player(app)) {
        try {
            MediaPlayer(bus(), app).raise();
            return;
        } catch (const ActionError &) {
            // A player that cannot raise itself: its window may still be raised below.
        }
    }
    DesktopEntry entry;
    std::vector<std::string> names{app};
    if (entry.find(app)) {
        const std::string &program = entry.command().front();
        // Windows may go by the program's name: "/usr/bin/vlc" gives "vlc". Without a slash, rfind
        // gives npos, and adding 1 wraps to 0, which keeps the whole name.
        names.push_back(program.substr(program.rfind('/') + 1));
    }
    if (windows().raise(names))
        return;
    start(app, "activate");
}

void DesktopActions::launch(const std::string &app)
{
    // Unlike activate, this leaves a running application as it is and does not bring its window
    // forward.
    if (!is_running(app))
        start(app, "launch");
}

bool DesktopActions::is_running(const std::string &app)
{
    std::vector<std::string> names{app};
    DesktopEntry entry;
    if (entry.find(app)) {
        const std::string &program = entry.command().front();
        names.push_back(program.substr(program.rfind('/') + 1));
    }
    // Processes are checked first, so the bus is touched only when none matches.
    return DesktopProcesses::running(names) || has_player(app);
}

std::string DesktopActions::player_state(const std::string &app) { return MediaPlayer(bus(), app).state(); }

std::vector<std::string> DesktopActions::process_names() { return DesktopProcesses::names(); }

bool DesktopActions::process_exists(const std::string &name)
{
    // Looks for the name as given, without the desktop entry's program name that is_running adds.
    return DesktopProcesses::running({name}) || has_player(name);
}

bool DesktopActions::is_frontmost(const std::string &process)
{
    return windows().is_active(DesktopProcesses::name_forms(process));
}

void DesktopActions::set_frontmost(const std::string &process)
{
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    // Either display is enough; with both unset or empty this fails before windows() has to choose
    // a backend.
    if ((!display || !*display) && (!wayland || !*wayland))
        throw ActionError("Bringing a window forward needs an X display, and DISPLAY is not set.", kServiceError);
    if (windows().raise(DesktopProcesses::name_forms(process)))
        return;
    // On Wayland a miss proves nothing unless the backend lists Wayland windows, so this case
    // comes before the error that says there is no window.
    if (WindowReach::wayland_session() && !windows().lists_wayland_windows())
        WindowReach::unsupported("set frontmost of process");
    throw ActionError("Can’t set frontmost of process \"" + process + "\": it has no window on this display.",
                          -1728);
}

TrackInfo DesktopActions::current_track(const std::string &app) { return MediaPlayer(bus(), app).track(); }

double DesktopActions::player_position(const std::string &app) { return MediaPlayer(bus(), app).position(); }

void DesktopActions::set_player_position(const std::string &app, double seconds)
{
    MediaPlayer(bus(), app).set_position(seconds);
}

DialogReply DesktopActions::display_dialog(const DialogRequest &request) { return DesktopDialogs::dialog(request); }

DialogReply DesktopActions::display_alert(const std::string &text, const std::string &message,
                                          const std::vector<std::string> &buttons)
{
    return DesktopDialogs::alert(text, message, buttons);
}

std::vector<std::string> DesktopActions::choose_from_list(const std::vector<std::string> &items,
                                                          const std::string &prompt,
                                                          const std::vector<std::string> &selected, bool multiple)
{
    return DesktopDialogs::choose(items, prompt, selected, multiple);
}

std::string DesktopActions::clipboard() { return DesktopClipboard::text(); }

void DesktopActions::set_clipboard(const std::string &text) { DesktopClipboard::set_text(text); }

void DesktopActions::quit(const std::string &app) { MediaPlayer(bus(), app).quit(); }

void DesktopActions::media(const std::string &app, const std::string &command)
{
    MediaPlayer(bus(), app).command(command);
}

void DesktopActions::set_sound_volume(const std::string &app, int percent)
{
    MediaPlayer(bus(), app).set_volume(percent);
}

int DesktopActions::sound_volume(const std::string &app) { return MediaPlayer(bus(), app).volume(); }

void DesktopActions::set_output_volume(int percent) { mixer().set_volume(percent); }

void DesktopActions::set_output_muted(bool muted) { mixer().set_muted(muted); }

std::pair<int, bool> DesktopActions::volume_settings() { return mixer().settings(); }

void DesktopActions::empty_trash()
{
    run_first({{"gio", "trash", "--empty"}}, kToolTimeoutMs, "empty trash", "libglib2.0-bin");
}

void DesktopActions::key_code(int code, const std::vector<std::string> &modifiers)
{
    keyboard().press_key_code(code, modifiers);
}

void DesktopActions::keystroke(const std::string &text, const std::vector<std::string> &modifiers)
{
    keyboard().type_text(text, modifiers);
}

void DesktopActions::key_toggle(const std::string &key, bool down) { keyboard().toggle(key, down); }

std::string DesktopActions::path_to(const std::string &folder) { return XdgFolders::path_to(folder); }

std::string DesktopActions::read_file(const std::string &path) { return read_file_contents(path); }

std::string DesktopActions::application_for_id(const std::string &id)
{
    const std::string name = DesktopEntry::name_for_id(id);
    // The qualified call runs the base class's version; an unqualified one would come back to this
    // override without end.
    return name.empty() ? Actions::application_for_id(id) : name;
}
