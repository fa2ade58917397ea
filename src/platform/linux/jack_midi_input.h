#pragma once

#include "engine/midi_input.h"

#include <memory>

class JackInputHub;

// A MIDI input read by the program's own JACK client (JackInputHub) rather than by a
// JACK client of the MIDI library's per input.
class JackMidiInput : public MidiInput {
public:
    JackMidiInput();
    ~JackMidiInput() override;
    JackMidiInput(const JackMidiInput &) = delete;
    JackMidiInput &operator=(const JackMidiInput &) = delete;

    QStringList port_names() override;
    void open_port(int index) override;
    // Delivery starts here, once there is somewhere to deliver to.
    void set_callback(Callback callback) override;
    void cancel_callback() override;
    void close_port() override;

private:
    std::shared_ptr<JackInputHub> _hub;
    QString _source;
    Callback _callback;
    int _slot = -1;
};
