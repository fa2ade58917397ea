#include "ui/note_names.h"

const QStringList NOTE_NAMES = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

QString note_name(int note_number)
{
    // Floor division, so the pitch class stays within 0..11 below zero.
    int octave = note_number / 12;
    int pitch = note_number % 12;
    if (pitch < 0) {
        pitch += 12;
        octave -= 1;
    }
    return NOTE_NAMES.at(pitch) + QString::number(octave - 1);
}
