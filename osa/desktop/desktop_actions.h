#pragma once

#include "actions.h"

#include <memory>

class DBusSession;
class KeySender;
class VolumeControl;
class WindowControl;

// Acts on the Linux desktop. Each service (the bus, keys, windows, sound) is reached only when
// an action first needs it, through the backend that fits the session, or taken over already
// open from WarmServices.
class DesktopActions : public Actions {
public:
    DesktopActions();
    ~DesktopActions() override;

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

    // desktop_actions_objects.cpp: microphone, windows, appearance, players' options, files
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

private:
    // The bus name of the application's media player; ActionError -600 when it has none.
    std::string player_service(const std::string &app);
    DBusSession &bus();
    KeySender &keyboard();
    WindowControl &windows();
    VolumeControl &mixer();
    // True when the application has a media player on the bus; false also when there is no bus.
    bool has_player(const std::string &app);
    // Starts the application from its desktop entry; `construct` names the command in errors.
    void start(const std::string &app, const std::string &construct);

    std::unique_ptr<DBusSession> bus_;
    std::unique_ptr<KeySender> keyboard_;
    std::unique_ptr<WindowControl> windows_;
    std::unique_ptr<VolumeControl> mixer_;
};
