#pragma once

#include <QString>

// Trigger types as stored in a mapping's `type`, offered in this order by the editor.
inline const QString TRIGGER_NOTE_ON = QStringLiteral("NOTE ON");
inline const QString TRIGGER_NOTE_OFF = QStringLiteral("NOTE OFF");
inline const QString TRIGGER_CC = QStringLiteral("CC");

// The kind of a message from its status byte and velocity; empty text for no kind.
// The channel is ignored, so every rule matches all 16 channels.
QString classify_message(int status, int velocity);
