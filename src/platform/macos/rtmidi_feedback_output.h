#pragma once

#include "engine/midi_output.h"

#include <QString>

#include <map>
#include <memory>

// The program's MIDI output over CoreMIDI: the destination of the device's name, which
// CoreMIDI gives a device's input, opened once per device.
class RtMidiFeedbackOutput : public MidiOutput {
public:
    explicit RtMidiFeedbackOutput(RtMidi::Api api);

    Outcome send(const QString &device, const MidiBytes &message, QString *error) override;

private:
    RtMidi::Api _api;
    std::map<QString, std::unique_ptr<RtMidiOut>> _outputs;
};
