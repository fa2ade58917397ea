#pragma once

#include "engine/midi_input.h"

#include <QStringList>

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// One JACK client for every MIDI input of the program, so that many devices never use
// up the server's clients: each input is a port of this client, connected to its source.
// The server's process thread reads the ports; a SysEx that never ends is closed by the
// next status byte, so it cannot silence a port.
class JackInputHub {
public:
    // Most ports at once; an input beyond them cannot be opened.
    static constexpr int MAX_PORTS = 256;

    // The hub of the running server, shared by every input; made when none is alive,
    // closed with the last input. Throws when JACK cannot be reached.
    static std::shared_ptr<JackInputHub> current();

    ~JackInputHub();
    JackInputHub(const JackInputHub &) = delete;
    JackInputHub &operator=(const JackInputHub &) = delete;

    // Full names of the MIDI output ports of the server, as the service lists them.
    QStringList source_names();
    // Connects a new port of ours to the source; gives its slot. Throws on failure.
    int open(const QString &source, MidiInput::Callback *callback);
    // Stops delivery to the slot and releases its port; returns once the process thread
    // can no longer be calling its callback.
    void close(int slot);
    bool alive() const { return !_dead; }

private:
    struct Slot {
        std::atomic<bool> active{false};
        jack_port_t *port = nullptr;
        MidiInput::Callback *callback = nullptr;
        bool in_sysex = false;
        std::vector<unsigned char> message;
    };

    explicit JackInputHub(jack_client_t *client);
    static int _process(jack_nframes_t frames, void *self);
    static void _shutdown(void *self);
    void _read(Slot &slot, jack_nframes_t frames);
    void _wait_for_cycle();

    jack_client_t *_client;
    std::atomic<bool> _dead{false};
    std::atomic<unsigned long> _cycles{0};
    std::mutex _mutex;
    std::array<Slot, MAX_PORTS> _slots;
    int _next_port_number = 0;
};
