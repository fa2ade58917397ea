#pragma once

#include <QString>

// Trigger types as stored in a mapping's `type`, offered in this order by the editor.
inline const QString TRIGGER_NOTE_ON = QStringLiteral("NOTE ON");
inline const QString TRIGGER_NOTE_OFF = QStringLiteral("NOTE OFF");
inline const QString TRIGGER_CC = QStringLiteral("CC");
inline const QString TRIGGER_PROGRAM_CHANGE = QStringLiteral("PROGRAM CHANGE");

// The same kinds as values; None is a message or record of no kind. A new kind goes
// before the count and gets its text below.
enum class TriggerKind { None, NoteOn, NoteOff, ControlChange, ProgramChange };
inline constexpr int TRIGGER_KIND_COUNT = 5;

// The kind's stored text; empty for None.
QString trigger_kind_text(TriggerKind kind);
// The kind whose text this is exactly; None for any other text.
TriggerKind trigger_kind_from_text(const QString &text);

// The kind of a message from its status byte and velocity.
TriggerKind classify_kind(int status, int velocity);
// The same as text; empty text for no kind.
QString classify_message(int status, int velocity);

// The MIDI channel, 1 to 16, of a channel message; 0 for system messages and bad bytes.
int message_channel(int status);

// A mapping's channel as stored: 1 to 16.
inline bool valid_channel(int channel) { return channel >= 1 && channel <= 16; }
