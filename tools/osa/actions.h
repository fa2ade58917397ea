#pragma once

#include <string>
#include <utility>
#include <vector>

// Everything a script can do to the desktop. The evaluator only talks to this, so a dry run
// or a test can stand in for the real desktop. Failures are thrown as ActionError.
class Actions {
public:
    virtual ~Actions() = default;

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
};
