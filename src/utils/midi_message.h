#pragma once

#include <QString>

// Trigger types as stored in a mapping's `type`, offered in this order by the editor.
inline const QString TRIGGER_NOTE_ON = QStringLiteral("NOTE ON");
inline const QString TRIGGER_NOTE_OFF = QStringLiteral("NOTE OFF");
inline const QString TRIGGER_CC = QStringLiteral("CC");

// The same kinds as values; None is a message or record of no kind. A new kind goes
// before the count and gets its text below.
enum class TriggerKind { None, NoteOn, NoteOff, ControlChange };
inline constexpr int TRIGGER_KIND_COUNT = 4;

// The kind's stored text; empty for None.
QString trigger_kind_text(TriggerKind kind);
// The kind whose text this is exactly; None for any other text.
TriggerKind trigger_kind_from_text(const QString &text);

// The kind of a message from its status byte and velocity.
// The channel is ignored, so every rule matches all 16 channels.
TriggerKind classify_kind(int status, int velocity);
// The same as text; empty text for no kind.
QString classify_message(int status, int velocity);
