#pragma once

#include <QStringList>

#include <RtMidi.h>

#include <functional>
#include <memory>
#include <vector>

// One MIDI library input object, as the engine uses it. Every operation may throw
// std::exception; the engine catches them all.
class MidiInput {
public:
    using Callback = std::function<void(const std::vector<unsigned char> &message)>;

    virtual ~MidiInput() = default;

    // The input port names as this object lists them now, in the library's order.
    virtual QStringList port_names() = 0;
    virtual void open_port(int index) = 0;
    // Called on a delivery thread of the library for every incoming message.
    virtual void set_callback(Callback callback) = 0;
    virtual void cancel_callback() = 0;
    virtual void close_port() = 0;
};

// Makes an input over the given library interface; throws when it cannot.
using MidiInputFactory = std::function<std::unique_ptr<MidiInput>(RtMidi::Api api)>;
