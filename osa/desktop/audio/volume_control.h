#pragma once

#include <memory>
#include <utility>

// The default output's and the default input's (the microphone's) volume and mute. One
// backend per way of reaching the sound service.
class VolumeControl {
public:
    virtual ~VolumeControl() = default;

    virtual void set_volume(int percent) = 0;
    virtual void set_muted(bool muted) = 0;
    // (volume in percent, muted)
    virtual std::pair<int, bool> settings() = 0;

    virtual void set_input_volume(int percent) = 0;
    virtual void set_input_muted(bool muted) = 0;
    // (input volume in percent, muted)
    virtual std::pair<int, bool> input_settings() = 0;

    // Connects now to the sound server (a warm spare does this while it waits); false when
    // there is nothing to connect to ahead, and the first change connects as usual.
    virtual bool prepare() { return false; }

    // The control for this session.
    static std::unique_ptr<VolumeControl> for_session();
};
