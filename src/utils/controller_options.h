#pragma once

#include "utils/config.h"

#include <QString>

#include <optional>
#include <vector>

// Three optional mapping fields for the controllers people have: lit pads, endless
// encoders and velocity-sensitive pads. Each is left out of a record while it is off, so
// that a record without them is read and written exactly as before, and an older copy of
// the program reading a newer file simply ignores them.
inline constexpr char KEY_FEEDBACK[] = "feedback";
inline constexpr char KEY_RELATIVE[] = "relative";
inline constexpr char KEY_PASS_VELOCITY[] = "pass_velocity";

// How a Control Change of an endless encoder carries its step.
enum class RelativeMode {
    Absolute,       // an ordinary 0 to 127 value
    TwosComplement, // 1 to 63 up, 127 to 65 down
    BinaryOffset,   // 65 to 127 up, 63 to 0 down, around 64
    SignMagnitude,  // bit 6 is the sign: 1 to 63 up, 65 to 127 down
};

struct ControllerOptions {
    // The script's result is sent back to the device to light the pad.
    bool feedback = false;
    RelativeMode relative = RelativeMode::Absolute;
    // A Note On hands its velocity to the script as midi_value.
    bool pass_velocity = false;

    bool operator==(const ControllerOptions &other) const
    {
        return feedback == other.feedback && relative == other.relative && pass_velocity == other.pass_velocity;
    }
};

// The stored text of a mode; empty for Absolute, which is never stored.
QString relative_mode_text(RelativeMode mode);
// Absolute for any text that names no mode.
RelativeMode relative_mode_from_text(const QString &text);

// Missing fields and fields of the wrong JSON type read as off.
ControllerOptions read_controller_options(const Json &record);
// Sets the fields that are on and removes those that are off.
void write_controller_options(Json &record, const ControllerOptions &options);

// The signed step, -63 to +63, that an encoder's value stands for; 0 for no movement.
int relative_step(RelativeMode mode, int value);
// The mode an encoder's first values (two or more) suggest: only 1 and 127, only 65 and
// 63, only 1 and 65; none when they look like an ordinary absolute control.
std::optional<RelativeMode> guess_relative_mode(const std::vector<int> &values);

// The value a script's result lights a pad with: a whole number 0 to 127 as it is, true
// as 127, false as 0; none for anything else.
std::optional<int> feedback_value(const QString &result);
