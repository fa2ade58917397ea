#pragma once

#include "volume_control.h"

#include <string>
#include <utility>
#include <vector>

// The default output's and input's volume and mute through whichever sound service's tool
// answers: PipeWire (wpctl), then PulseAudio (pactl), then ALSA (amixer).
class AudioMixer : public VolumeControl {
public:
    explicit AudioMixer(int timeout_ms = 3000);

    void set_volume(int percent) override;
    void set_muted(bool muted) override;
    std::pair<int, bool> settings() override;
    void set_input_volume(int percent) override;
    void set_input_muted(bool muted) override;
    std::pair<int, bool> input_settings() override;

private:
    struct Attempt {
        std::vector<std::vector<std::string>> commands;
    };
    // How each tool names the default output or input.
    struct Device {
        const char *wpctl;
        const char *pactl_kind;
        const char *pactl_name;
        const char *amixer;
    };
    static const Device kOutput;
    static const Device kInput;

    void set_level(const Device &device, int percent);
    void set_mute(const Device &device, bool muted);
    std::pair<int, bool> read(const Device &device);
    // Runs the first tool whose commands all succeed; gives the output of its last command.
    std::string first_answer(const std::vector<Attempt> &attempts, const char *what);

    int timeout_ms_;
};
