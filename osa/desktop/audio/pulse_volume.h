#pragma once

#include "audio_mixer.h"

#include <string>
#include <utility>

struct pa_context;
struct pa_mainloop;
struct pa_operation;

// The default output's and input's volume and mute through the sound server's own client
// library (libpulse, which PipeWire's pulse server answers too), loaded on first use. Where
// the library cannot connect, the command-line tools take over. A connection that broke is
// opened again once.
class PulseVolume : public VolumeControl {
public:
    explicit PulseVolume(int timeout_ms = 3000);
    ~PulseVolume() override;
    PulseVolume(const PulseVolume &) = delete;
    PulseVolume &operator=(const PulseVolume &) = delete;

    void set_volume(int percent) override;
    void set_muted(bool muted) override;
    std::pair<int, bool> settings() override;
    void set_input_volume(int percent) override;
    void set_input_muted(bool muted) override;
    std::pair<int, bool> input_settings() override;
    bool prepare() override;
    // Loads libpulse now; false when it is missing.
    static bool load();

private:
    struct Library;
    enum class Device { output, input };

    // True once connected; false when the library or the server is not there.
    bool connect();
    void disconnect();
    // Runs the main loop until `done` or the time limit; false at the limit.
    template <typename Done>
    bool wait(Done done);
    // Waits for an operation; false when the connection broke or the time ran out.
    bool finish(pa_operation *operation);
    void set_level(Device device, int percent);
    void set_mute(Device device, bool muted);
    std::pair<int, bool> read(Device device);
    // Runs `start` (which begins an operation) on a live connection, once more on a new one
    // when the connection broke; false when the library cannot connect at all.
    template <typename Start>
    bool run(Start start, const char *what);

    const Library *lib_ = nullptr;
    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    int timeout_ms_;
    bool unavailable_ = false;
    AudioMixer tools_;
};
