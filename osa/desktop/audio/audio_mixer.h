#pragma once

#include "volume_control.h"

#include <string>
#include <utility>
#include <vector>

// The default output's volume and mute, through whichever sound service answers:
// PipeWire (wpctl), then PulseAudio (pactl), then ALSA (amixer).
class AudioMixer : public VolumeControl {
public:
    explicit AudioMixer(int timeout_ms = 3000);

    void set_volume(int percent) override;
    void set_muted(bool muted) override;
    std::pair<int, bool> settings() override;

private:
    struct Attempt {
        std::vector<std::vector<std::string>> commands;
    };
    // Runs the first tool whose commands all succeed; gives the output of its last command.
    std::string first_answer(const std::vector<Attempt> &attempts, const char *what);

    int timeout_ms_;
};
