/*
 * Maps raw MIDI status bytes to trigger kinds and channels, and kinds to and from their stored
 * texts. classify_message is classify_kind followed by trigger_kind_text, so both forms of the
 * answer agree.
 */
#include "utils/midi_message.h"

QString trigger_kind_text(TriggerKind kind)
{
    switch (kind) {
    case TriggerKind::NoteOn:
        return TRIGGER_NOTE_ON;
    case TriggerKind::NoteOff:
        return TRIGGER_NOTE_OFF;
    case TriggerKind::ControlChange:
        return TRIGGER_CC;
    case TriggerKind::ProgramChange:
        return TRIGGER_PROGRAM_CHANGE;
    case TriggerKind::None:
        break;
    }
    return QString();
}

TriggerKind trigger_kind_from_text(const QString &text)
{
    if (text == TRIGGER_NOTE_ON)
        return TriggerKind::NoteOn;
    if (text == TRIGGER_NOTE_OFF)
        return TriggerKind::NoteOff;
    if (text == TRIGGER_CC)
        return TriggerKind::ControlChange;
    if (text == TRIGGER_PROGRAM_CHANGE)
        return TriggerKind::ProgramChange;
    return TriggerKind::None;
}

TriggerKind classify_kind(int status, int velocity)
{
    // The low four bits of a status hold the channel, so each kind covers sixteen values.
    const bool note_on_status = status >= 144 && status <= 159;
    if (note_on_status && velocity > 0)
        return TriggerKind::NoteOn;
    // A note-on with velocity 0 is MIDI's other way to say note-off: 144 with velocity 0 gives
    // NoteOff.
    if ((status >= 128 && status <= 143) || note_on_status)
        return TriggerKind::NoteOff;
    if (status >= 176 && status <= 191)
        return TriggerKind::ControlChange;
    if (status >= 192 && status <= 207)
        return TriggerKind::ProgramChange;
    return TriggerKind::None;
}

QString classify_message(int status, int velocity)
{
    return trigger_kind_text(classify_kind(status, velocity));
}

int message_channel(int status)
{
    if (status < 128 || status > 239)
        return 0;
    // Status 147 is 0x93, so its channel is 3 + 1 = 4.
    return (status & 0x0F) + 1;
}
