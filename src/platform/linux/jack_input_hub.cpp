/*
 * Reads all MIDI inputs through one shared JACK client. current() finds or makes the hub, open()
 * ties a source to a free slot, and _process() passes each slot's events to its callback on JACK's
 * thread. _mutex orders open() and close() among themselves but is not taken by the process
 * thread, which relies on each slot's active flag and on the cycle count instead. A callback is
 * borrowed by address, so its owner must keep it in place until close() has returned.
 */
#include "platform/linux/jack_input_hub.h"
#include "platform/child_ties.h"

#include "platform/linux/jack_feedback_output.h"

#include <jack/midiport.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Allocated once and not deleted, so that the mutex, like the pointer below, still exists while
// other static objects are destroyed at exit.
std::mutex &hub_mutex()
{
    static auto *mutex = new std::mutex;
    return *mutex;
}

std::weak_ptr<JackInputHub> &live_hub()
{
    static auto *hub = new std::weak_ptr<JackInputHub>;
    return *hub;
}

} // namespace

std::shared_ptr<JackInputHub> JackInputHub::current()
{
    std::lock_guard<std::mutex> hold(hub_mutex());
    if (std::shared_ptr<JackInputHub> hub = live_hub().lock()) {
        // A hub whose server has stopped may still be held by old inputs; it is passed over and a
        // new one takes its place.
        if (hub->alive())
            return hub;
    }
    jack_status_t status{};
    jack_client_t *client = jack_client_open("Korvane", JackNoStartServer, &status);
    if (!client)
        throw std::runtime_error("cannot open a JACK client (status " + std::to_string(static_cast<int>(status)) + ")");
    // The constructor is private, which rules out make_shared. From here the pointer owns the
    // client, so a failed activation below closes it through the destructor.
    std::shared_ptr<JackInputHub> made(new JackInputHub(client));
    jack_set_process_callback(client, &JackInputHub::_process, made.get());
    jack_on_shutdown(client, &JackInputHub::_shutdown, made.get());
    if (jack_activate(client) != 0)
        throw std::runtime_error("cannot activate the JACK client");
    // libjack opens its sockets without close-on-exec.
    mark_descriptors_close_on_exec();
    live_hub() = made;
    return made;
}

JackInputHub::~JackInputHub()
{
    // Closing a client whose server has gone crashes inside libjack.
    if (!_dead)
        jack_client_close(_client);
}

JackInputHub::JackInputHub(jack_client_t *client) : _client(client)
{
    for (Slot &slot : _slots)
        slot.message.reserve(3);
}

void JackInputHub::_shutdown(void *self)
{
    static_cast<JackInputHub *>(self)->_dead = true;
}

QStringList JackInputHub::source_names()
{
    QStringList names;
    if (_dead)
        return names;
    const char **ports = jack_get_ports(_client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    if (!ports)
        return names;
    for (int i = 0; ports[i]; ++i) {
        // Our own feedback ports are left out, so the positions in this list can differ from those
        // in JACK's.
        if (!JackFeedbackOutput::is_own_port(ports[i]))
            names.append(QString::fromUtf8(ports[i]));
    }
    jack_free(ports);
    return names;
}

int JackInputHub::open(const QString &source, MidiInput::Callback *callback)
{
    std::lock_guard<std::mutex> hold(_mutex);
    if (_dead)
        throw std::runtime_error("the JACK server has stopped");
    int free_slot = -1;
    for (int i = 0; i < MAX_PORTS && free_slot < 0; ++i) {
        // A null port marks a free slot; the active flag alone does not, as it is cleared before
        // the port is released.
        if (!_slots[static_cast<std::size_t>(i)].port)
            free_slot = i;
    }
    if (free_slot < 0)
        throw std::runtime_error("all " + std::to_string(MAX_PORTS) + " input ports are in use");
    // The number goes up with every attempt and is not reused, so a new port cannot clash with an
    // earlier one of this client.
    const std::string name = "in " + std::to_string(++_next_port_number);
    jack_port_t *port = jack_port_register(_client, name.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!port)
        throw std::runtime_error("cannot register a JACK input port");
    // The slot is still untouched here, so on failure only the port has to be undone.
    if (jack_connect(_client, source.toUtf8().constData(), jack_port_name(port)) != 0) {
        jack_port_unregister(_client, port);
        throw std::runtime_error("cannot connect to " + source.toStdString());
    }
    Slot &slot = _slots[static_cast<std::size_t>(free_slot)];
    slot.port = port;
    slot.callback = callback;
    slot.in_sysex = false;
    // Switched on last, so the process thread finds the port, callback and SysEx state already
    // set.
    slot.active.store(true, std::memory_order_release);
    return free_slot;
}

void JackInputHub::close(int index)
{
    std::lock_guard<std::mutex> hold(_mutex);
    if (index < 0 || index >= MAX_PORTS)
        return;
    Slot &slot = _slots[static_cast<std::size_t>(index)];
    // The order matters: switch off, wait out the running cycle, then release the port and
    // callback that cycle may still be using.
    slot.active.store(false);
    if (_dead) {
        // The server's thread is gone with the server; its client must not be called.
        slot.callback = nullptr;
        return;
    }
    _wait_for_cycle();
    jack_port_unregister(_client, slot.port);
    slot.port = nullptr;
    slot.callback = nullptr;
}

// The count is odd while a cycle runs: a cycle that may have seen the port still on has
// ended once the count moves on.
void JackInputHub::_wait_for_cycle()
{
    // If the count is 7, a cycle is running and the wait lasts until it moves to 8; if it is 8, no
    // cycle is running and the next one will find the slot off. A stopped server or 500 ms without
    // a change also ends the wait.
    const unsigned long seen = _cycles.load();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (seen % 2 == 1 && _cycles.load() == seen && !_dead && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// On the server's real-time thread: no lock, no allocation.
int JackInputHub::_process(jack_nframes_t frames, void *self)
{
    auto *hub = static_cast<JackInputHub *>(self);
    hub->_cycles.fetch_add(1);
    for (Slot &slot : hub->_slots) {
        if (slot.active.load())
            hub->_read(slot, frames);
    }
    hub->_cycles.fetch_add(1);
    return 0;
}

void JackInputHub::_read(Slot &slot, jack_nframes_t frames)
{
    void *buffer = jack_port_get_buffer(slot.port, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
            continue;
        const unsigned char first = event.buffer[0];
        const bool ends_sysex = event.buffer[event.size - 1] == 0xF7;
        if (first == 0xF0) {
            // System exclusive is not handed on; one without its end byte lasts until
            // the next status byte.
            slot.in_sysex = !ends_sysex;
            continue;
        }
        if (first < 0x80) {
            // The rest of a long system exclusive message.
            if (slot.in_sysex && ends_sysex)
                slot.in_sysex = false;
            continue;
        }
        // Real-time bytes from 0xF8 up may arrive in the middle of a system exclusive message, so
        // they leave the mark alone; a status such as 0x90 clears it.
        if (first < 0xF8)
            slot.in_sysex = false;
        // Shorter messages keep their length, so a two-byte program change stays two bytes;
        // anything past the third byte is cut off.
        slot.message.assign(event.buffer, event.buffer + std::min<std::size_t>(event.size, 3));
        (*slot.callback)(slot.message);
    }
}
