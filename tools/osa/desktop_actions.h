#pragma once

#include "actions.h"
#include "audio_mixer.h"

#include <memory>

class DBusSession;
class XKeyboard;

// Acts on the Linux desktop. The bus and the X display are opened only by the actions that need them.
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

private:
    DBusSession &bus();
    XKeyboard &keyboard();

    AudioMixer mixer_;
    std::unique_ptr<DBusSession> bus_;
    std::unique_ptr<XKeyboard> keyboard_;
};
