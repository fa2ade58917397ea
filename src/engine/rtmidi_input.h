#pragma once

#include "engine/midi_input.h"

#include <string>

// A MIDI input over RtMidi. Names are given in the form that stays the same when a
// device is plugged in again.
class RtMidiInput : public MidiInput {
public:
    explicit RtMidiInput(RtMidi::Api api);

    QStringList port_names() override;
    void open_port(int index) override;
    void set_callback(Callback callback) override;
    void cancel_callback() override;
    void close_port() override;

    // ALSA names end in the client:port address, which changes on every re-plug.
    static QString stable_port_name(const std::string &library_name, RtMidi::Api api);

    static std::unique_ptr<MidiInput> create(RtMidi::Api api);

private:
    static void _deliver(double delta, std::vector<unsigned char> *message, void *self);

    // Declared before the library object, so that it outlives the library's thread.
    Callback _callback;
    RtMidiIn _input;
};
