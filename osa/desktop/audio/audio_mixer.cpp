/*
 * Sets and reads the default output's or input's level and mute by running command-line tools.
 * Each public method picks a Device, whose fields hold the names each tool uses, and passes it to
 * set_level, set_mute or read. Those build one Attempt per tool, and first_answer tries them in
 * order until one succeeds. No state is kept between calls except the timeout, so the search
 * starts again at wpctl each time.
 */
#include "audio_mixer.h"

#include "action_error.h"
#include "child_process.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace {

constexpr int kNoService = -2700;

// wpctl takes a factor rather than a percentage: 45 becomes "0.45".
std::string fraction(int percent)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", percent / 100.0);
    return buffer;
}

// Gives the first whole number followed by a percent sign, so of several channels the first one
// counts. -1 means there was none, which keeps it apart from a true level of 0.
int first_percent(const std::string &text)
{
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"((\d+)%)")))
        return std::stoi(m[1]);
    return -1;
}

} // namespace

AudioMixer::AudioMixer(int timeout_ms) : timeout_ms_(timeout_ms) {}

// A tool counts only if each of its commands starts, ends in time and exits with 0; one failure
// moves on to the next tool. The outputs of its commands are joined in order, and what a failed
// tool printed is dropped. The timeout holds for each command, so three tools that hang take about
// 9 s at 3000 ms.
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

const AudioMixer::Device AudioMixer::kOutput{"@DEFAULT_AUDIO_SINK@", "sink", "@DEFAULT_SINK@", "Master"};
const AudioMixer::Device AudioMixer::kInput{"@DEFAULT_AUDIO_SOURCE@", "source", "@DEFAULT_SOURCE@", "Capture"};

void AudioMixer::set_level(const Device &device, int percent)
{
    const std::string pct = std::to_string(percent) + "%";
    const std::string pactl = std::string("set-") + device.pactl_kind + "-volume";
    first_answer({{{{"wpctl", "set-volume", device.wpctl, fraction(percent)}}},
                  {{{"pactl", pactl, device.pactl_name, pct}}},
                  {{{"amixer", "-q", "sset", device.amixer, pct}}}},
                 "set the volume");
}

void AudioMixer::set_mute(const Device &device, bool muted)
{
    const std::string pactl = std::string("set-") + device.pactl_kind + "-mute";
    first_answer({{{{"wpctl", "set-mute", device.wpctl, muted ? "1" : "0"}}},
                  {{{"pactl", pactl, device.pactl_name, muted ? "1" : "0"}}},
                  {{{"amixer", "-q", "sset", device.amixer, muted ? "mute" : "unmute"}}}},
                 "set the mute");
}

// pactl needs two commands for level and mute; their joined output is searched as one text.
std::pair<int, bool> AudioMixer::read(const Device &device)
{
    const std::string kind = device.pactl_kind;
    const std::string out = first_answer({{{{"wpctl", "get-volume", device.wpctl}}},
                                          {{{"pactl", "get-" + kind + "-volume", device.pactl_name},
                                            {"pactl", "get-" + kind + "-mute", device.pactl_name}}},
                                          {{{"amixer", "sget", device.amixer}}}},
                                         "read the volume");
    std::smatch m;
    // Only wpctl's form has a number right after "Volume:" and no percent sign: "Volume: 0.45
    // [MUTED]" gives 45 and true. Rounding matters, as 0.29 * 100 falls just below 29 and a plain
    // cast would give 28.
    if (std::regex_search(out, m, std::regex(R"(Volume:\s*([0-9.]+))")) && out.find('%') == std::string::npos)
        return {static_cast<int>(std::lround(std::stod(m[1]) * 100)), out.find("[MUTED]") != std::string::npos};
    const int percent = first_percent(out);
    if (percent < 0)
        throw ActionError("Can’t read the volume: the sound service gave no level.", kNoService);
    const bool muted = out.find("Mute: yes") != std::string::npos || out.find("[off]") != std::string::npos;
    return {percent, muted};
}

void AudioMixer::set_volume(int percent) { set_level(kOutput, percent); }

void AudioMixer::set_muted(bool muted) { set_mute(kOutput, muted); }

std::pair<int, bool> AudioMixer::settings() { return read(kOutput); }

void AudioMixer::set_input_volume(int percent) { set_level(kInput, percent); }

void AudioMixer::set_input_muted(bool muted) { set_mute(kInput, muted); }

std::pair<int, bool> AudioMixer::input_settings() { return read(kInput); }
