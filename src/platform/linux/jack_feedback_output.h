#pragma once

#include "engine/midi_output.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <QString>

#include <array>
#include <atomic>

// The program's MIDI output under JACK: one client, one output port per device it has
// sent to, connected to that device's input port. Messages reach the server's thread
// through a lock-free ring per port; the thread only copies them into the port's buffer.
// One sender at a time (MidiFeedback holds its lock around every send).
class JackFeedbackOutput : public MidiOutput {
public:
    // Most devices with lights at once.
    static constexpr int MAX_PORTS = 64;

    // Throws when JACK cannot be reached.
    JackFeedbackOutput();
    ~JackFeedbackOutput() override;
    JackFeedbackOutput(const JackFeedbackOutput &) = delete;
    JackFeedbackOutput &operator=(const JackFeedbackOutput &) = delete;

    Outcome send(const QString &device, const MidiBytes &message, QString *error) override;

    // A port of the program's own feedback client: never a source to read from, or every
    // light sent would come back as a press.
    static bool is_own_port(const char *port_name);

    // The input port that belongs to the output port `device`: of the same client, the
    // one named like it (capture/playback, out/in), otherwise the first. Empty for none.
    static QString input_of(const QString &device, const QStringList &inputs);

private:
    struct Port {
        std::atomic<bool> active{false};
        jack_port_t *port = nullptr;
        jack_ringbuffer_t *ring = nullptr;
        QString device;
    };

    static int _process(jack_nframes_t frames, void *self);
    static void _shutdown(void *self);
    Port *_new_port(const QString &device, QString *error);
    QStringList _inputs() const;

    jack_client_t *_client = nullptr;
    std::atomic<bool> _dead{false};
    std::array<Port, MAX_PORTS> _ports;
    int _used = 0;
};
