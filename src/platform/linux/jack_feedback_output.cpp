/*
 * Sends MIDI messages to devices through JACK, with one output port and one ring for each device.
 * send() finds or makes the device's port, connects it to the matching input and writes the
 * message to the ring; _process() empties the rings into the port buffers on JACK's thread. The
 * two sides share the port table: an entry is filled in first and then switched on through its
 * active flag, and it stays in use until the destructor. Once the server stops, _dead makes send()
 * fail before it touches the client.
 */
#include "platform/linux/jack_feedback_output.h"

#include <jack/midiport.h>

#include <QStringList>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace {

// Room for a burst of lights far beyond what scripts send between two cycles.
constexpr std::size_t RING_BYTES = 4096;
constexpr char CLIENT_NAME[] = "Korvane feedback";

// Port names have the form client:port, and only the first colon separates: "a:b:c" gives the
// client "a" here and the short name "b:c" below.
QString client_of(const QString &port)
{
    return port.section(QLatin1Char(':'), 0, 0);
}

QString short_name(const QString &port)
{
    return port.section(QLatin1Char(':'), 1);
}

} // namespace

JackFeedbackOutput::JackFeedbackOutput()
{
    jack_status_t status{};
    _client = jack_client_open(CLIENT_NAME, JackNoStartServer, &status);
    if (!_client)
        throw std::runtime_error("cannot open a JACK client (status " + std::to_string(static_cast<int>(status)) + ")");
    // Both callbacks are set before activation, because JACK takes no new ones on an active
    // client.
    jack_set_process_callback(_client, &JackFeedbackOutput::_process, this);
    jack_on_shutdown(_client, &JackFeedbackOutput::_shutdown, this);
    // The destructor does not run when a constructor throws, so the client is closed by hand.
    if (jack_activate(_client) != 0) {
        jack_client_close(_client);
        throw std::runtime_error("cannot activate the JACK client");
    }
}

bool JackFeedbackOutput::is_own_port(const char *port_name)
{
    // A name taken already gets a number from the server ("Korvane feedback-01").
    static const std::string prefix = CLIENT_NAME;
    const std::string name = port_name;
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::size_t colon = name.find(':', prefix.size());
    if (colon == std::string::npos)
        return false;
    // "Korvane feedback:out 1" leaves an empty rest and "Korvane feedback-01:out 1" leaves "-01",
    // both our own; "Korvane feedback2:out 1" leaves "2" and belongs to someone else.
    const std::string rest = name.substr(prefix.size(), colon - prefix.size());
    return rest.empty()
        || (rest.size() > 1 && rest[0] == '-' && rest.find_first_not_of("0123456789", 1) == std::string::npos);
}

JackFeedbackOutput::~JackFeedbackOutput()
{
    // Closing a client whose server has gone crashes inside libjack.
    if (!_dead)
        jack_client_close(_client);
    // The rings are freed after the client is closed, since until then _process() may still be
    // reading them.
    for (Port &port : _ports) {
        if (port.ring)
            jack_ringbuffer_free(port.ring);
    }
}

void JackFeedbackOutput::_shutdown(void *self)
{
    static_cast<JackFeedbackOutput *>(self)->_dead = true;
}

// On the server's real-time thread: no lock, no allocation; an output port's buffer must
// be cleared in every cycle, messages or not.
int JackFeedbackOutput::_process(jack_nframes_t frames, void *self)
{
    auto *output = static_cast<JackFeedbackOutput *>(self);
    for (Port &port : output->_ports) {
        if (!port.active.load(std::memory_order_acquire))
            continue;
        void *buffer = jack_port_get_buffer(port.port, frames);
        jack_midi_clear_buffer(buffer);
        MidiBytes message{};
        // Only whole messages are taken. Those that do not fit into this cycle's buffer stay in
        // the ring for the next one, and all are written at frame 0, which keeps them in order.
        while (jack_ringbuffer_read_space(port.ring) >= message.size() && jack_midi_max_event_size(buffer) >= message.size()) {
            jack_ringbuffer_read(port.ring, reinterpret_cast<char *>(message.data()), message.size());
            jack_midi_event_write(buffer, 0, message.data(), message.size());
        }
    }
    return 0;
}

QStringList JackFeedbackOutput::_inputs() const
{
    QStringList names;
    // JACK gives a null pointer rather than an empty list when no port matches; otherwise the list
    // ends with a null entry and must be released with jack_free().
    const char **ports = jack_get_ports(_client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    if (!ports)
        return names;
    for (int i = 0; ports[i]; ++i)
        names.append(QString::fromUtf8(ports[i]));
    jack_free(ports);
    return names;
}

QString JackFeedbackOutput::input_of(const QString &device, const QStringList &inputs)
{
    const QString client = client_of(device);
    QStringList own;
    for (const QString &input : inputs) {
        if (client_of(input) == client)
            own.append(input);
    }
    if (own.isEmpty())
        return QString();
    // For "system:midi_capture_1" the partner is "midi_playback_1", and for "synth:midi_out" it is
    // "midi_in"; the comparison is exact and respects case.
    QString partner = short_name(device);
    partner.replace(QStringLiteral("capture"), QStringLiteral("playback"));
    partner.replace(QStringLiteral("out"), QStringLiteral("in"));
    for (const QString &input : own) {
        if (short_name(input) == partner)
            return input;
    }
    return own.first();
}

JackFeedbackOutput::Port *JackFeedbackOutput::_new_port(const QString &device, QString *error)
{
    if (_used == MAX_PORTS) {
        *error = QStringLiteral("all %1 output ports are in use").arg(MAX_PORTS);
        return nullptr;
    }
    Port &made = _ports[static_cast<std::size_t>(_used)];
    const std::string name = "out " + std::to_string(_used + 1);
    made.ring = jack_ringbuffer_create(RING_BYTES);
    made.port = made.ring ? jack_port_register(_client, name.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0)
                          : nullptr;
    // On failure _used has not moved, so the next attempt takes the same entry again.
    if (!made.port) {
        if (made.ring)
            jack_ringbuffer_free(made.ring);
        made.ring = nullptr;
        *error = QStringLiteral("cannot register a JACK output port");
        return nullptr;
    }
    made.device = device;
    // Released last: once _process() sees the flag, it also sees the ring and the port stored
    // above.
    made.active.store(true, std::memory_order_release);
    ++_used;
    return &made;
}

MidiOutput::Outcome JackFeedbackOutput::send(const QString &device, const MidiBytes &message, QString *error)
{
    if (_dead) {
        *error = QStringLiteral("the JACK server has stopped");
        return Outcome::Failed;
    }
    // A device plugged in again has lost its connection: it is made again here.
    Port *port = nullptr;
    for (int i = 0; i < _used && !port; ++i) {
        if (_ports[static_cast<std::size_t>(i)].device == device)
            port = &_ports[static_cast<std::size_t>(i)];
    }
    // The list of inputs is fetched only for a new or unconnected port, not for every message. The
    // input is looked up before a port is made, so a device without one uses up no entry.
    if (!port || jack_port_connected(port->port) == 0) {
        const QString input = input_of(device, _inputs());
        if (input.isEmpty())
            return Outcome::NoInput;
        if (!port)
            port = _new_port(device, error);
        if (!port)
            return Outcome::Failed;
        const int connected = jack_connect(_client, jack_port_name(port->port), input.toUtf8().constData());
        // EEXIST means the connection is already there, which is as good as having made it.
        if (connected != 0 && connected != EEXIST) {
            *error = QStringLiteral("cannot connect to %1").arg(input);
            return Outcome::Failed;
        }
    }
    // The space is checked first because the ring would otherwise accept part of a message, and
    // _process() would read every later one from the wrong byte.
    if (jack_ringbuffer_write_space(port->ring) < message.size()) {
        *error = QStringLiteral("too many messages are waiting");
        return Outcome::Failed;
    }
    jack_ringbuffer_write(port->ring, reinterpret_cast<const char *>(message.data()), message.size());
    return Outcome::Sent;
}
