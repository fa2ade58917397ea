#include "ui/mapping_description.h"

#include "utils/midi_message.h"

QString mapping_display_name(const Json &record)
{
    return record_text(record, "name", QStringLiteral("Untitled"));
}

namespace {

QString trigger_text(const Json &record)
{
    const QString type = record_text(record, "type", TRIGGER_NOTE_ON);
    const int trigger = record_int(record, "trigger").value_or(0);
    if (type == TRIGGER_NOTE_ON)
        return QStringLiteral("Note On %1").arg(trigger);
    if (type == TRIGGER_NOTE_OFF)
        return QStringLiteral("Note Off %1").arg(trigger);
    if (type == TRIGGER_PROGRAM_CHANGE)
        return QStringLiteral("Program %1").arg(trigger);
    return QStringLiteral("CC %1, values %2 to %3")
        .arg(trigger)
        .arg(record_int(record, "cc_min").value_or(0))
        .arg(record_int(record, "cc_max").value_or(127));
}

QString device_text(const Json &record)
{
    const QString device = record_text(record, "device");
    if (device.isEmpty())
        return QStringLiteral("any device");
    if (record_bool(record, "device_locked", false))
        return QStringLiteral("only from %1").arg(device);
    return QStringLiteral("any device, associated with %1").arg(device);
}

} // namespace

QString failed_check_text(const Json &record)
{
    if (record_text(record, "script").trimmed().toLower().contains(QStringLiteral("tell application \"")))
        return QStringLiteral("Syntax could not be fully verified");
    return QStringLiteral("Syntax Error in AppleScript");
}

QString mapping_spoken_text(const Json &record, bool is_valid)
{
    const std::optional<int> channel = record_int(record, "channel");
    QStringList parts{mapping_display_name(record), trigger_text(record),
                      channel && valid_channel(*channel) ? QStringLiteral("channel %1").arg(*channel)
                                                         : QStringLiteral("any channel"),
                      device_text(record)};
    if (!is_valid)
        parts.append(failed_check_text(record));
    return parts.join(QStringLiteral(", "));
}
