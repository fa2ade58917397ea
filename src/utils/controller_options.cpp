/*
 * Converts between a mapping record's optional controller fields and a ControllerOptions, and
 * between controller values and their meaning. Reading and writing share the mode texts, so
 * options written to a record read back equal. The remaining functions keep no state: they decode
 * an encoder's step, suggest its encoding from sample values and turn a script's result into a pad
 * value.
 */
#include "utils/controller_options.h"

#include <algorithm>

namespace {

constexpr int MAX_STEP = 63;

int clamped_step(int step)
{
    return std::clamp(step, -MAX_STEP, MAX_STEP);
}

} // namespace

QString relative_mode_text(RelativeMode mode)
{
    switch (mode) {
    case RelativeMode::TwosComplement:
        return QStringLiteral("twos_complement");
    case RelativeMode::BinaryOffset:
        return QStringLiteral("binary_offset");
    case RelativeMode::SignMagnitude:
        return QStringLiteral("sign_magnitude");
    case RelativeMode::Absolute:
        break;
    }
    return QString();
}

RelativeMode relative_mode_from_text(const QString &text)
{
    // Comparing against relative_mode_text keeps the spellings in one place; a new mode must be
    // added there and to this list.
    for (const RelativeMode mode : {RelativeMode::TwosComplement, RelativeMode::BinaryOffset, RelativeMode::SignMagnitude}) {
        if (text == relative_mode_text(mode))
            return mode;
    }
    return RelativeMode::Absolute;
}

ControllerOptions read_controller_options(const Json &record)
{
    ControllerOptions options;
    options.feedback = record_bool(record, KEY_FEEDBACK, false);
    options.relative = relative_mode_from_text(record_text(record, KEY_RELATIVE));
    options.pass_velocity = record_bool(record, KEY_PASS_VELOCITY, false);
    return options;
}

void write_controller_options(Json &record, const ControllerOptions &options)
{
    // Setting a field by key throws on a list or a plain value, so such records are left alone.
    if (!record.is_object())
        return;
    if (options.feedback)
        record[KEY_FEEDBACK] = true;
    else
        record.erase(KEY_FEEDBACK);
    if (options.relative != RelativeMode::Absolute)
        record[KEY_RELATIVE] = relative_mode_text(options.relative).toStdString();
    else
        record.erase(KEY_RELATIVE);
    if (options.pass_velocity)
        record[KEY_PASS_VELOCITY] = true;
    else
        record.erase(KEY_PASS_VELOCITY);
}

int relative_step(RelativeMode mode, int value)
{
    if (value < 0 || value > 127)
        return 0;
    // Two's complement reads 127 as 127 - 128 = -1, and 64 as -64, which is clamped to -63. Binary
    // offset turns 0 into -64, clamped likewise. Sign magnitude needs no clamp, as its low six
    // bits reach 63 at most: 65 gives -1 and 64 gives 0.
    switch (mode) {
    case RelativeMode::TwosComplement:
        return clamped_step(value < 64 ? value : value - 128);
    case RelativeMode::BinaryOffset:
        return clamped_step(value - 64);
    case RelativeMode::SignMagnitude:
        return (value & 0x40) ? -(value & 0x3F) : value;
    case RelativeMode::Absolute:
        break;
    }
    return 0;
}

std::optional<RelativeMode> guess_relative_mode(const std::vector<int> &values)
{
    // One value alone could be an ordinary control resting there.
    if (values.size() < 2)
        return std::nullopt;
    // An encoder turned slowly sends only the smallest steps; each encoding has its own pair.
    const auto only = [&values](int up, int down) {
        return std::all_of(values.begin(), values.end(), [up, down](int value) { return value == up || value == down; });
    };
    // A list of nothing but 1 fits this pair and also the pair 1 and 65; the order of the tests
    // settles it as TwosComplement.
    if (only(1, 127))
        return RelativeMode::TwosComplement;
    if (only(65, 63))
        return RelativeMode::BinaryOffset;
    if (only(1, 65))
        return RelativeMode::SignMagnitude;
    return std::nullopt;
}

std::optional<int> feedback_value(const QString &result)
{
    const QString text = result.trimmed();
    if (text == QLatin1String("true"))
        return 127;
    if (text == QLatin1String("false"))
        return 0;
    bool whole = false;
    // toInt gives 0 on failure, so whole is what tells "0" from text such as "12.5".
    const int value = text.toInt(&whole);
    if (!whole || value < 0 || value > 127)
        return std::nullopt;
    return value;
}
