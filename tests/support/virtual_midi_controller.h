#pragma once

#include <QString>
#include <QStringList>

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

// A controller with lights on the test JACK server (see JackServer): one client with an
// output port "out" that sends presses and an input port "in" that receives what the
// program sends back. Make it only while the server runs.
class VirtualMidiController {
public:
    // One message received, with the server's time (jack_get_time, microseconds) of the
    // cycle that brought it.
    struct Received {
        std::array<unsigned char, 3> bytes{};
        std::uint64_t at_us = 0;
    };

    // The client name must be unique on the server. `with_input` false makes a controller
    // without lights: only the output port.
    explicit VirtualMidiController(const QString &client_name, bool with_input = true);
    ~VirtualMidiController();
    VirtualMidiController(const VirtualMidiController &) = delete;
    VirtualMidiController &operator=(const VirtualMidiController &) = delete;

    bool open() const { return _client != nullptr; }
    QString output_name() const { return _client_name + QStringLiteral(":out"); }
    QString input_name() const { return _client_name + QStringLiteral(":in"); }

    // Queued and sent in the server's next cycle.
    void send(const std::array<unsigned char, 3> &message);
    // Takes what arrived since the last call.
    std::vector<Received> take_received();
    // The same as text, "status number value" per message.
    QStringList take_received_text();

private:
    static int _process(jack_nframes_t frames, void *self);

    QString _client_name;
    jack_client_t *_client = nullptr;
    jack_port_t *_out = nullptr;
    jack_port_t *_in = nullptr;
    jack_ringbuffer_t *_to_send = nullptr;
    jack_ringbuffer_t *_received = nullptr;
};
