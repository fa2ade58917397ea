/*
 * Turns a mapping record into badge words and tooltip lines. Both public functions walk the same
 * list from used_options, one taking the first text of each pair and the other the second, so
 * words and explanations keep the same order. An option that is stored but does not suit the
 * record's trigger type is left out of both.
 */
#include "ui/controller_badge.h"

#include "utils/controller_options.h"
#include "utils/midi_message.h"

#include <QStringList>

namespace {

// The options that mean something for the record's type, as (badge, explanation).
QList<std::pair<QString, QString>> used_options(const Json &record)
{
    const QString type = record_text(record, "type", TRIGGER_NOTE_ON);
    const ControllerOptions options = read_controller_options(record);
    QList<std::pair<QString, QString>> used;
    if (options.feedback && (type == TRIGGER_NOTE_ON || type == TRIGGER_NOTE_OFF || type == TRIGGER_CC))
        used.append({QStringLiteral("LIGHT"), QStringLiteral("The script's result lights the pad")});
    // A TRIGGER_CC record with feedback and a relative mode gives LIGHT, then RELATIVE.
    if (options.relative != RelativeMode::Absolute && type == TRIGGER_CC)
        used.append({QStringLiteral("RELATIVE"), QStringLiteral("An endless encoder: midi_value is the step")});
    if (options.pass_velocity && type == TRIGGER_NOTE_ON)
        used.append({QStringLiteral("VELOCITY"), QStringLiteral("The velocity is passed as midi_value")});
    return used;
}

} // namespace

QString controller_badge_text(const Json &record)
{
    QStringList words;
    for (const auto &option : used_options(record))
        words.append(option.first);
    return words.join(QStringLiteral(" · "));
}

QString controller_badge_tip(const Json &record)
{
    QStringList lines;
    for (const auto &option : used_options(record))
        lines.append(option.second);
    return lines.join(QLatin1Char('\n'));
}
