#pragma once

#include "engine/midi_output.h"

#include <QStringList>

#include <functional>

// The program's MIDI output in tests: every light sent is handed to `sent` as
// "device status number value"; a device not in `inputs` has no input of its name.
class FakeMidiOutput : public MidiOutput {
public:
    FakeMidiOutput(std::function<QStringList()> inputs, std::function<void(const QString &)> sent);

    Outcome send(const QString &device, const MidiBytes &message, QString *error) override;

private:
    std::function<QStringList()> _inputs;
    std::function<void(const QString &)> _sent;
};
