#pragma once

#include <QString>

#include <RtMidi.h>

#include <array>
#include <functional>
#include <memory>

// Three bytes of a channel message.
using MidiBytes = std::array<unsigned char, 3>;

// The program's one MIDI output, sending to the inputs of the devices it reads from.
// Operations may throw std::exception; the caller catches them.
class MidiOutput {
public:
    enum class Outcome { Sent, NoInput, Failed };

    virtual ~MidiOutput() = default;

    // Sends to the input that belongs to the device whose output port is `device` (the
    // same client's input port). NoInput when it has none; Failed with *error otherwise.
    virtual Outcome send(const QString &device, const MidiBytes &message, QString *error) = 0;
};

// Makes the output over the given library interface; throws when it cannot.
using MidiOutputFactory = std::function<std::unique_ptr<MidiOutput>(RtMidi::Api api)>;
