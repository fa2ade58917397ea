#pragma once

#include "actions.h"

#include <ostream>
#include <set>

// Prints each action as one line of script, with its values worked out, instead of doing it,
// and answers as a desktop would by default: dialogs take their default button, reads give
// neutral values. Folders and environment variables are read as they are (nothing changes).
class DryRunActions : public Actions {
public:
    explicit DryRunActions(std::ostream &out);

    void delay(double seconds) override;
    void beep(int count) override;
    void say(const std::string &text) override;
    void notify(const std::string &text, const std::string &title, const std::string &subtitle) override;
    std::string shell(const std::string &command) override;
    void open_location(const std::string &url) override;
    void activate(const std::string &app) override;
    void quit(const std::string &app) override;
    void media(const std::string &app, const std::string &command) override;
    void set_sound_volume(const std::string &app, int percent) override;
    int sound_volume(const std::string &app) override;
    void set_output_volume(int percent) override;
    void set_output_muted(bool muted) override;
    std::pair<int, bool> volume_settings() override;
    void empty_trash() override;
    void key_code(int code, const std::vector<std::string> &modifiers) override;
    void keystroke(const std::string &text, const std::vector<std::string> &modifiers) override;
    DialogReply display_dialog(const DialogRequest &request) override;
    DialogReply display_alert(const std::string &text, const std::string &message,
                              const std::vector<std::string> &buttons) override;
    std::vector<std::string> choose_from_list(const std::vector<std::string> &items, const std::string &prompt,
                                              const std::vector<std::string> &selected, bool multiple) override;
    void key_toggle(const std::string &key, bool down) override;
    std::string clipboard() override;
    void set_clipboard(const std::string &text) override;
    void launch(const std::string &app) override;
    // Nothing runs during a dry run but what the script activated or launched; player state reads "stopped", the current track is
    // empty texts and duration 0, the player position 0; no process exists or is frontmost,
    // and the list of processes is empty.
    bool is_running(const std::string &app) override;
    std::string player_state(const std::string &app) override;
    std::vector<std::string> process_names() override;
    bool process_exists(const std::string &name) override;
    bool is_frontmost(const std::string &process) override;
    void set_frontmost(const std::string &process) override;
    TrackInfo current_track(const std::string &app) override;
    double player_position(const std::string &app) override;
    void set_player_position(const std::string &app, double seconds) override;
    std::string path_to(const std::string &folder) override;
    std::string application_for_id(const std::string &id) override;
    std::string read_file(const std::string &path) override;

    // dry_run_objects.cpp: the objects of System Events, Finder, players and terminals. The
    // microphone reads kVolume, no process is in front (its name is ""), windows and the
    // screen have kWindowBounds and kScreenBounds, dark mode and shuffling are off.
    int input_volume() override;
    void set_input_volume(int percent) override;
    std::string frontmost_process() override;
    void hide_process(const std::string &process) override;
    std::vector<int> window_bounds(const std::string &app, int index) override;
    void set_window_bounds(const std::string &app, int index, const std::vector<int> &bounds) override;
    std::vector<int> screen_bounds() override;
    bool dark_mode() override;
    void set_dark_mode(bool dark) override;
    void start_screen_saver() override;
    void play_uri(const std::string &app, const std::string &uri) override;
    bool shuffling(const std::string &app) override;
    void set_shuffling(const std::string &app, bool on) override;
    std::string repeating(const std::string &app) override;
    void set_repeating(const std::string &app, const std::string &mode) override;
    void run_in_terminal(const std::string &app, const std::string &command) override;
    void reveal(const std::string &path) override;
    void open_file(const std::string &path) override;

    // What reads of the volume give during a dry run.
    static constexpr int kVolume = 50;
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;

private:
    void tell(const std::string &app, const std::string &command);
    static std::string quoted(const std::string &text);
    static std::string bounds_text(const std::vector<int> &bounds);

    std::ostream &out_;
    std::set<std::string> started_;  // applications activated or launched, in lower case
};
