/*
 * Passes MIDI messages between test threads and JACK's process callback through two ring buffers.
 * send() fills one, which _process() empties into the output port; incoming events go into the
 * other, which take_received() drains. Neither side waits for the other, and a full ring drops the
 * new message.
 */
#include "support/virtual_midi_controller.h"

#include <jack/midiport.h>

#include <algorithm>
#include <mutex>

namespace {

// Several test threads may send; the server's thread is the ring's one reader.
std::mutex &send_mutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

VirtualMidiController::VirtualMidiController(const QString &client_name, bool with_input)
    : _client_name(client_name)
{
    _client = jack_client_open(client_name.toUtf8().constData(), JackNoStartServer, nullptr);
    if (!_client)
        return;
    // The rings and the output port must exist before jack_activate(), because from then on
    // _process() uses them without a null check.
    _to_send = jack_ringbuffer_create(1 << 16);
    _received = jack_ringbuffer_create(1 << 16);
    _out = jack_port_register(_client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (with_input)
        _in = jack_port_register(_client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(_client, &VirtualMidiController::_process, this);
    jack_activate(_client);
}

VirtualMidiController::~VirtualMidiController()
{
    // Closing the client first ends the callbacks, which would otherwise use freed rings.
    if (_client)
        jack_client_close(_client);
    if (_to_send)
        jack_ringbuffer_free(_to_send);
    if (_received)
        jack_ringbuffer_free(_received);
}

void VirtualMidiController::send(const std::array<unsigned char, 3> &message)
{
    std::lock_guard<std::mutex> hold(send_mutex());
    // Written whole or not at all, since a partial message would shift the bytes of every later
    // one. The ring can hold 65535 bytes, so 21845 messages fit.
    if (_to_send && jack_ringbuffer_write_space(_to_send) >= message.size())
        jack_ringbuffer_write(_to_send, reinterpret_cast<const char *>(message.data()), message.size());
}

std::vector<VirtualMidiController::Received> VirtualMidiController::take_received()
{
    std::vector<Received> taken;
    // A JACK ring allows one reader, so only one thread at a time may take messages.
    while (_received && jack_ringbuffer_read_space(_received) >= sizeof(Received)) {
        Received one;
        jack_ringbuffer_read(_received, reinterpret_cast<char *>(&one), sizeof(Received));
        taken.push_back(one);
    }
    return taken;
}

QStringList VirtualMidiController::take_received_text()
{
    QStringList texts;
    for (const Received &one : take_received())
        texts.append(QStringLiteral("%1 %2 %3").arg(one.bytes[0]).arg(one.bytes[1]).arg(one.bytes[2]));
    return texts;
}

int VirtualMidiController::_process(jack_nframes_t frames, void *self)
{
    auto *controller = static_cast<VirtualMidiController *>(self);
    void *out = jack_port_get_buffer(controller->_out, frames);
    // JACK requires this in every cycle before events are written, even when nothing is queued.
    jack_midi_clear_buffer(out);
    std::array<unsigned char, 3> message{};
    while (jack_ringbuffer_read_space(controller->_to_send) >= message.size()) {
        jack_ringbuffer_read(controller->_to_send, reinterpret_cast<char *>(message.data()), message.size());
        // Offset 0 puts all queued messages at the start of the cycle, in the order they were
        // queued.
        jack_midi_event_write(out, 0, message.data(), message.size());
    }
    if (!controller->_in)
        return 0;
    void *in = jack_port_get_buffer(controller->_in, frames);
    const std::uint64_t now = jack_get_time();
    const jack_nframes_t count = jack_midi_get_event_count(in);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        // Shorter events, such as a two-byte program change, are skipped; longer ones keep only
        // their first three bytes.
        if (jack_midi_event_get(&event, in, i) != 0 || event.size < 3)
            continue;
        Received one;
        std::copy(event.buffer, event.buffer + 3, one.bytes.begin());
        one.at_us = now;
        if (jack_ringbuffer_write_space(controller->_received) >= sizeof(Received))
            jack_ringbuffer_write(controller->_received, reinterpret_cast<const char *>(&one), sizeof(Received));
    }
    return 0;
}
