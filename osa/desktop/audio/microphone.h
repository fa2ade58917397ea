#pragma once

// The default input (microphone) through PipeWire (wpctl) or PulseAudio (pactl).
class Microphone {
public:
    // Percent; a muted microphone reads 0.
    static int volume();
    // 0 mutes it; any other level unmutes it at that level.
    static void set_volume(int percent);
};
