#pragma once

#include "action_error.h"

#include <string>
#include <utility>
#include <vector>

// What `display dialog` asked for; empty fields were not given.
struct DialogRequest {
    std::string text;
    std::string title;
    std::vector<std::string> buttons;
    std::string default_button;
    std::string cancel_button;
    bool wants_answer = false;     // `default answer` given
    std::string default_answer;
    bool hidden_answer = false;
    std::string icon;              // "stop", "note", "caution" or empty
    double giving_up_after = 0;    // seconds, 0 = never
};

// What the user did; a cancel is thrown as ActionError "User canceled." (-128) instead.
struct DialogReply {
    std::string button;
    std::string text;              // the typed answer when one was asked for
    bool gave_up = false;
};

// A player's current track; duration in seconds, 0 when the player does not say.
struct TrackInfo {
    std::string name;
    std::string artist;
    std::string album;
    double duration = 0;
    std::string id;     // the player's own name for the track, e.g. "spotify:track:…"; may be ""
    std::string url;    // where the track is, e.g. "https://open.spotify.com/track/…"; may be ""
};

// Everything a script can do to the desktop. The evaluator only talks to this, so a dry run
// or a test can stand in for the real desktop. Failures are thrown as ActionError.
class Actions {
public:
    virtual ~Actions() = default;

    // Called by the evaluator before each statement it runs, so that a caller can bound a run
    // (the evaluator fuzzer stops runaway scripts here by throwing). Does nothing by default.
    virtual void step();

    virtual void delay(double seconds) = 0;
    virtual void beep(int count) = 0;
    virtual void say(const std::string &text) = 0;
    virtual void notify(const std::string &text, const std::string &title, const std::string &subtitle) = 0;
    virtual std::string shell(const std::string &command) = 0;
    virtual void open_location(const std::string &url) = 0;
    virtual void activate(const std::string &app) = 0;
    virtual void quit(const std::string &app) = 0;
    // command: "playpause", "play", "pause", "stop", "next track" or "previous track"
    virtual void media(const std::string &app, const std::string &command) = 0;
    virtual void set_sound_volume(const std::string &app, int percent) = 0;
    virtual int sound_volume(const std::string &app) = 0;
    virtual void set_output_volume(int percent) = 0;
    virtual void set_output_muted(bool muted) = 0;
    // (output volume in percent, muted)
    virtual std::pair<int, bool> volume_settings() = 0;
    virtual void empty_trash() = 0;
    // modifiers: "command down", "control down", "option down", "shift down", in script order
    virtual void key_code(int code, const std::vector<std::string> &modifiers) = 0;
    virtual void keystroke(const std::string &text, const std::vector<std::string> &modifiers) = 0;

    // The rest have a plain "not supported" answer, so a stand-in only implements what it uses.
    virtual DialogReply display_dialog(const DialogRequest &request);
    // `display alert`: text is the alert's title, message its smaller text.
    virtual DialogReply display_alert(const std::string &text, const std::string &message,
                                      const std::vector<std::string> &buttons);
    // Gives the chosen items; an empty list when the user cancels (the script gets false).
    virtual std::vector<std::string> choose_from_list(const std::vector<std::string> &items,
                                                      const std::string &prompt,
                                                      const std::vector<std::string> &selected,
                                                      bool multiple);
    // `key down` / `key up`: key is a modifier ("command down", "control down", "option down",
    // "shift down") or one character.
    virtual void key_toggle(const std::string &key, bool down);
    virtual std::string clipboard();
    virtual void set_clipboard(const std::string &text);
    virtual void launch(const std::string &app);
    virtual bool is_running(const std::string &app);
    // "playing", "paused" or "stopped"
    virtual std::string player_state(const std::string &app);
    // System Events' processes, by name.
    virtual std::vector<std::string> process_names();
    virtual bool process_exists(const std::string &name);
    virtual bool is_frontmost(const std::string &process);
    // Brings the process's window forward.
    virtual void set_frontmost(const std::string &process);
    virtual TrackInfo current_track(const std::string &app);
    // Seconds into the current track.
    virtual double player_position(const std::string &app);
    virtual void set_player_position(const std::string &app, double seconds);
    // The default microphone's volume in percent; setting 0 silences it.
    virtual int input_volume();
    virtual void set_input_volume(int percent);
    // The process of the application in front, "" when none is known.
    virtual std::string frontmost_process();
    // Hides the process's windows (`set visible of process "X" to false`).
    virtual void hide_process(const std::string &process);
    // A window of an application, 1 being its front one: {left, top, right, bottom} in pixels.
    virtual std::vector<int> window_bounds(const std::string &app, int index);
    virtual void set_window_bounds(const std::string &app, int index, const std::vector<int> &bounds);
    // The whole screen: {0, 0, width, height}.
    virtual std::vector<int> screen_bounds();
    // The desktop's dark style.
    virtual bool dark_mode();
    virtual void set_dark_mode(bool dark);
    virtual void start_screen_saver();
    // A player plays what the address names (`play track "spotify:playlist:…"`).
    virtual void play_uri(const std::string &app, const std::string &uri);
    virtual bool shuffling(const std::string &app);
    virtual void set_shuffling(const std::string &app, bool on);
    // "off", "one" (the track) or "all" (the list)
    virtual std::string repeating(const std::string &app);
    virtual void set_repeating(const std::string &app, const std::string &mode);
    // Terminal's `do script`: runs a shell command in a new terminal window.
    virtual void run_in_terminal(const std::string &app, const std::string &command);
    // Finder: shows the file in the file manager; opens the file or folder in its application.
    virtual void reveal(const std::string &path);
    virtual void open_file(const std::string &path);
    // The environment variable, or "" when unset.
    virtual std::string system_attribute(const std::string &name);
    // folder: "home folder", "desktop", "documents folder", "downloads folder", "music folder",
    // "pictures folder", "movies folder", "public folder", "temporary items", "applications folder",
    // "application support", "preferences", "startup disk"; POSIX path, ends with "/".
    // An unknown folder is "not supported".
    virtual std::string path_to(const std::string &folder);
    // `application id "…"`: the name of the installed application with that ID (a desktop
    // entry's file name, as Flatpak gives them), else "not supported".
    virtual std::string application_for_id(const std::string &id);
    // `read`: the whole file's bytes. A missing file is error -43, one that cannot be read -5000.
    virtual std::string read_file(const std::string &path);

    // A "not supported on this system" failure naming the construct.
    [[noreturn]] static void unsupported(const std::string &construct);
};
