/*
 * Reads and sets the default input's level through wpctl or pactl commands handed to
 * DesktopCommand::run_any, folding mute and level into one number. Nothing is stored here, so each
 * call asks the sound service afresh.
 */
#include "microphone.h"

#include "action_error.h"
#include "desktop_command.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace {

const char *const kPackage = "pulseaudio-utils";

} // namespace

int Microphone::volume()
{
    const std::string out = DesktopCommand::run_any(
        {{"wpctl", "get-volume", "@DEFAULT_AUDIO_SOURCE@"}, {"pactl", "get-source-volume", "@DEFAULT_SOURCE@"}},
        "input volume", kPackage);
    std::smatch m;
    // wpctl reports level and mute in one line as a factor: "Volume: 0.45" gives 45, and with
    // "[MUTED]" it gives 0. Output with a percent sign is left to the pactl branch below.
    if (std::regex_search(out, m, std::regex(R"(Volume:\s*([0-9.]+))")) && out.find('%') == std::string::npos)
        return out.find("[MUTED]") != std::string::npos ? 0 : static_cast<int>(std::lround(std::stod(m[1]) * 100));
    if (!std::regex_search(out, m, std::regex(R"((\d+)%)")))
        throw ActionError("Can’t read the input volume: the sound service gave no level.", -2700);
    const std::string mute = DesktopCommand::run_any({{"pactl", "get-source-mute", "@DEFAULT_SOURCE@"}},
                                                     "input volume", kPackage);
    // The match points into the text of out, which must stay alive and unchanged until here.
    return mute.find("yes") != std::string::npos ? 0 : std::stoi(m[1]);
}

void Microphone::set_volume(int percent)
{
    const bool mute = percent <= 0;
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, "%.2f", percent / 100.0);
    // Only the mute is set, so the stored level stays as it was.
    if (mute) {
        DesktopCommand::run_any({{"wpctl", "set-mute", "@DEFAULT_AUDIO_SOURCE@", "1"},
                                 {"pactl", "set-source-mute", "@DEFAULT_SOURCE@", "1"}},
                                "set volume input volume", kPackage);
        return;
    }
    // The level goes first, so a muted microphone does not open at its old level before the new
    // one is set.
    DesktopCommand::run_any({{"wpctl", "set-volume", "@DEFAULT_AUDIO_SOURCE@", fraction},
                             {"pactl", "set-source-volume", "@DEFAULT_SOURCE@", std::to_string(percent) + "%"}},
                            "set volume input volume", kPackage);
    DesktopCommand::run_any({{"wpctl", "set-mute", "@DEFAULT_AUDIO_SOURCE@", "0"},
                             {"pactl", "set-source-mute", "@DEFAULT_SOURCE@", "0"}},
                            "set volume input volume", kPackage);
}
