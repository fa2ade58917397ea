#pragma once

#include <QString>
#include <QStringList>

// Pitch classes from C, sharps only.
extern const QStringList NOTE_NAMES;

// 60 gives C4; negative numbers get a name too (-1 gives B-2).
QString note_name(int note_number);
