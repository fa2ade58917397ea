#include "audio_mixer.h"

#include "action_error.h"
#include "child_process.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace {

constexpr int kNoService = -2700;

std::string fraction(int percent)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", percent / 100.0);
    return buffer;
}

int first_percent(const std::string &text)
{
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"((\d+)%)")))
        return std::stoi(m[1]);
    return -1;
}

} // namespace

AudioMixer::AudioMixer(int timeout_ms) : timeout_ms_(timeout_ms) {}

std::string AudioMixer::first_answer(const std::vector<Attempt> &attempts, const char *what)
{
    for (const Attempt &attempt : attempts) {
        std::string output;
        bool ok = true;
        for (const auto &argv : attempt.commands) {
            const ChildProcess::Result r = ChildProcess::run(argv, timeout_ms_);
            if (!r.started || r.timed_out || r.status != 0) {
                ok = false;
                break;
            }
            output += r.out;
        }
        if (ok)
            return output;
    }
    throw ActionError(std::string("Can’t ") + what + ": no sound service answered (tried wpctl, pactl and amixer).",
                      kNoService);
}

void AudioMixer::set_volume(int percent)
{
    const std::string pct = std::to_string(percent) + "%";
    first_answer({{{{"wpctl", "set-volume", "@DEFAULT_AUDIO_SINK@", fraction(percent)}}},
                  {{{"pactl", "set-sink-volume", "@DEFAULT_SINK@", pct}}},
                  {{{"amixer", "-q", "sset", "Master", pct}}}},
                 "set the volume");
}

void AudioMixer::set_muted(bool muted)
{
    first_answer({{{{"wpctl", "set-mute", "@DEFAULT_AUDIO_SINK@", muted ? "1" : "0"}}},
                  {{{"pactl", "set-sink-mute", "@DEFAULT_SINK@", muted ? "1" : "0"}}},
                  {{{"amixer", "-q", "sset", "Master", muted ? "mute" : "unmute"}}}},
                 "set the mute");
}

std::pair<int, bool> AudioMixer::settings()
{
    const std::string out = first_answer({{{{"wpctl", "get-volume", "@DEFAULT_AUDIO_SINK@"}}},
                                          {{{"pactl", "get-sink-volume", "@DEFAULT_SINK@"},
                                            {"pactl", "get-sink-mute", "@DEFAULT_SINK@"}}},
                                          {{{"amixer", "sget", "Master"}}}},
                                         "read the volume");
    std::smatch m;
    if (std::regex_search(out, m, std::regex(R"(Volume:\s*([0-9.]+))")) && out.find('%') == std::string::npos)
        return {static_cast<int>(std::lround(std::stod(m[1]) * 100)), out.find("[MUTED]") != std::string::npos};
    const int percent = first_percent(out);
    if (percent < 0)
        throw ActionError("Can’t read the volume: the sound service gave no level.", kNoService);
    const bool muted = out.find("Mute: yes") != std::string::npos || out.find("[off]") != std::string::npos;
    return {percent, muted};
}
