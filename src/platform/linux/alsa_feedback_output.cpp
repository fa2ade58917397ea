/*
 * Sends lights as ALSA sequencer events from the program's own client straight to a device's
 * writable port. A send looks the destination up by name, keeps it in _destinations, and drops it
 * when sending fails so that the next attempt searches again.
 */
#include "platform/linux/alsa_feedback_output.h"

#include <stdexcept>
#include <string>

namespace {

constexpr unsigned char INVALID_CLIENT = 0xFF;

bool is_writable(snd_seq_port_info_t *port)
{
    // Both bits are required: a port that can be written but not subscribed to is passed over.
    const unsigned int wanted = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    return (snd_seq_port_info_get_capability(port) & wanted) == wanted;
}

} // namespace

AlsaFeedbackOutput::AlsaFeedbackOutput()
{
    const int opened = snd_seq_open(&_seq, "default", SND_SEQ_OPEN_OUTPUT, 0);
    if (opened < 0)
        throw std::runtime_error(std::string("cannot open the ALSA sequencer: ") + snd_strerror(opened));
    snd_seq_set_client_name(_seq, "Korvane feedback");
    // Not open to subscription, so that no input (ours included) lists it as a source:
    // every light sent would come back as a press.
    _port = snd_seq_create_simple_port(_seq, "feedback", SND_SEQ_PORT_CAP_READ,
                                       SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (_port < 0) {
        // The destructor does not run when the constructor throws, so the sequencer is closed
        // here.
        const int failure = _port;
        snd_seq_close(_seq);
        throw std::runtime_error(std::string("cannot make an ALSA sequencer port: ") + snd_strerror(failure));
    }
}

AlsaFeedbackOutput::~AlsaFeedbackOutput()
{
    snd_seq_close(_seq);
}

snd_seq_addr_t AlsaFeedbackOutput::_input_of(const QString &device)
{
    snd_seq_addr_t found{INVALID_CLIENT, 0};
    // For "Pad:Pad MIDI 1" this is "Pad".
    const QString client_name = device.section(QLatin1Char(':'), 0, 0);
    const int self = snd_seq_client_id(_seq);
    snd_seq_client_info_t *client_info = nullptr;
    snd_seq_port_info_t *port_info = nullptr;
    snd_seq_client_info_alloca(&client_info);
    snd_seq_port_info_alloca(&port_info);
    // Queries return the next number after the one set, so -1 starts with the first client; ports
    // below work the same way.
    snd_seq_client_info_set_client(client_info, -1);
    while (snd_seq_query_next_client(_seq, client_info) >= 0) {
        const int client = snd_seq_client_info_get_client(client_info);
        // Client 0 is the sequencer's own system client.
        if (client == 0 || client == self || QString::fromUtf8(snd_seq_client_info_get_name(client_info)) != client_name)
            continue;
        snd_seq_port_info_set_client(port_info, client);
        snd_seq_port_info_set_port(port_info, -1);
        while (snd_seq_query_next_port(_seq, port_info) >= 0) {
            if (!is_writable(port_info))
                continue;
            const snd_seq_addr_t address{static_cast<unsigned char>(client),
                                         static_cast<unsigned char>(snd_seq_port_info_get_port(port_info))};
            if (client_name + QLatin1Char(':') + QString::fromUtf8(snd_seq_port_info_get_name(port_info)) == device)
                return address;
            // Without an exact name match, the first writable port of a client with this name is
            // used; later ones do not replace it.
            if (found.client == INVALID_CLIENT)
                found = address;
        }
    }
    return found;
}

int AlsaFeedbackOutput::_output(const snd_seq_addr_t &destination, const MidiBytes &message)
{
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_source(&event, _port);
    snd_seq_ev_set_dest(&event, destination.client, destination.port);
    // Direct delivery bypasses the sequencer's queues, so the light is not scheduled for later.
    snd_seq_ev_set_direct(&event);
    // The low four bits are the channel, the high four the kind: 0xB2 gives a controller event on
    // channel 2, 0x95 a note-on on channel 5.
    const unsigned char channel = message[0] & 0x0F;
    if ((message[0] & 0xF0) == 0xB0)
        snd_seq_ev_set_controller(&event, channel, message[1], message[2]);
    else
        snd_seq_ev_set_noteon(&event, channel, message[1], message[2]);
    return snd_seq_event_output_direct(_seq, &event);
}

MidiOutput::Outcome AlsaFeedbackOutput::send(const QString &device, const MidiBytes &message, QString *error)
{
    // A device plugged in again has a new address: looked up again once sending fails.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto known = _destinations.find(device);
        if (known == _destinations.end()) {
            const snd_seq_addr_t destination = _input_of(device);
            // A miss is not stored, so a device whose input appears later is found by a later
            // send.
            if (destination.client == INVALID_CLIENT)
                return Outcome::NoInput;
            known = _destinations.insert(device, destination);
        }
        const int sent = _output(*known, message);
        if (sent >= 0)
            return Outcome::Sent;
        // Forgetting the address makes the second attempt look it up anew; if that one fails too,
        // its error is the one reported.
        _destinations.erase(known);
        *error = QString::fromUtf8(snd_strerror(sent));
    }
    return Outcome::Failed;
}
