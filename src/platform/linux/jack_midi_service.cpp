/*
 * Answers the MIDI service calls from a running JACK server. Clients are opened on request, while
 * a separate client, _lister, is kept between calls to count the output ports. When its server
 * goes away, a callback sets _lister_dead and the next count opens a new one. number_of_sources()
 * has to run before source_at(), which checks its index against the stored count.
 */
#include "platform/linux/jack_midi_service.h"
#include "platform/child_ties.h"

#include "platform/linux/jack_feedback_output.h"

#include <jack/midiport.h>

#include <cstdlib>

namespace {

// libjack reports every failed connection attempt on stderr; a server that is not
// running yet is an ordinary state here, reported through our own lines.
void quiet(const char *) {}

} // namespace

JackMidiService::JackMidiService()
{
    // These handlers apply to libjack in the whole process, not just to this object's clients.
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
}

JackMidiService::~JackMidiService()
{
    // Closing a client whose server has gone crashes inside libjack; only a live one is closed.
    Client probe = 0;
    // The flag alone is not relied on: a probe client that opens shows that a server is answering
    // right now.
    if (_lister && !_lister_dead && create_client(QStringLiteral("Korvane closing"), &probe) == 0) {
        dispose_client(probe);
        jack_client_close(_lister);
    }
}

std::int32_t JackMidiService::create_client(const QString &name, Client *client)
{
    jack_status_t status{};
    jack_client_t *opened = jack_client_open(name.toUtf8().constData(), JackNoStartServer, &status);
    if (!opened)
        return status ? static_cast<std::int32_t>(status) : -1;
    mark_descriptors_close_on_exec();
    *client = reinterpret_cast<Client>(opened);
    return 0;
}

void JackMidiService::dispose_client(Client client)
{
    jack_client_close(reinterpret_cast<jack_client_t *>(client));
}

void JackMidiService::_server_gone(void *self)
{
    static_cast<JackMidiService *>(self)->_lister_dead = true;
}

jack_client_t *JackMidiService::_listing_client()
{
    if (_lister && _lister_dead) {
        jack_client_close(_lister);
        _lister = nullptr;
    }
    if (!_lister) {
        // Cleared before the new client is opened, so that a shutdown reported for that client is
        // not wiped out.
        _lister_dead = false;
        _lister = jack_client_open("Korvane sources", JackNoStartServer, nullptr);
        if (_lister) {
            mark_descriptors_close_on_exec();
            jack_on_shutdown(_lister, _server_gone, this);
        }
    }
    return _lister;
}

std::uint64_t JackMidiService::number_of_sources()
{
    std::lock_guard<std::mutex> hold(_mutex);
    // Reset first, so that after a failed listing source_at() gives no source from an earlier
    // count.
    _listed = 0;
    jack_client_t *client = _listing_client();
    if (!client)
        return 0;
    const char **ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    if (!ports)
        return 0;
    for (int i = 0; ports[i]; ++i)
        _listed += JackFeedbackOutput::is_own_port(ports[i]) ? 0 : 1;
    jack_free(ports);
    return _listed;
}

MidiService::Source JackMidiService::source_at(std::uint64_t index)
{
    std::lock_guard<std::mutex> hold(_mutex);
    // Sources are numbered from 1 because 0 stands for none: with two listed, indexes 0, 1 and 2
    // give 1, 2 and 0.
    return index < _listed ? index + 1 : 0;
}

std::int32_t JackMidiService::offline_property(Source, std::int32_t *value)
{
    *value = 0;
    return 0;
}
