/*
 * Answers the engine's questions about MIDI sources from the ALSA sequencer. Counting walks every
 * client's ports through a lister connection that is opened once and kept, and source_at then
 * answers from the last count. The mutex guards both the lister and that count.
 */
#include "platform/linux/alsa_sequencer_service.h"
#include "platform/child_ties.h"

namespace {

// alsa-lib prints on stderr when the sequencer device is missing, which is the normal
// state of a machine whose MIDI goes through JACK.
void quiet(const char *, int, const char *, int, const char *, ...) {}

bool is_input_source(snd_seq_port_info_t *port)
{
    const unsigned int type = snd_seq_port_info_get_type(port);
    // Any one of these types is enough, while both capabilities below are needed.
    const unsigned int kinds =
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_SYNTH | SND_SEQ_PORT_TYPE_APPLICATION;
    if ((type & kinds) == 0)
        return false;
    const unsigned int wanted = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    return (snd_seq_port_info_get_capability(port) & wanted) == wanted;
}

} // namespace

AlsaSequencerService::AlsaSequencerService()
{
    // The handler is set for the whole process, not just for this object.
    snd_lib_error_set_handler(quiet);
}

AlsaSequencerService::~AlsaSequencerService()
{
    if (_lister)
        snd_seq_close(_lister);
}

std::int32_t AlsaSequencerService::create_client(const QString &name, Client *client)
{
    snd_seq_t *seq = nullptr;
    const int status = snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, 0);
    if (status < 0)
        return status;
    // Runs right after opening, so that scripts started later do not inherit the sequencer's
    // descriptor.
    mark_descriptors_close_on_exec();
    snd_seq_set_client_name(seq, name.toUtf8().constData());
    *client = reinterpret_cast<Client>(seq);
    return 0;
}

void AlsaSequencerService::dispose_client(Client client)
{
    snd_seq_close(reinterpret_cast<snd_seq_t *>(client));
}

std::uint64_t AlsaSequencerService::number_of_sources()
{
    std::lock_guard<std::mutex> hold(_mutex);
    // Cleared first, so that after a failed open source_at returns 0 for any index.
    _listed = 0;
    if (!_lister && snd_seq_open(&_lister, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) {
        // Left null so that the next count tries to open it again.
        _lister = nullptr;
        return 0;
    }
    mark_descriptors_close_on_exec();
    snd_seq_client_info_t *client_info = nullptr;
    snd_seq_port_info_t *port_info = nullptr;
    snd_seq_client_info_alloca(&client_info);
    snd_seq_port_info_alloca(&port_info);
    snd_seq_client_info_set_client(client_info, -1);
    while (snd_seq_query_next_client(_lister, client_info) >= 0) {
        const int client = snd_seq_client_info_get_client(client_info);
        if (client == 0)
            continue;
        snd_seq_port_info_set_client(port_info, client);
        snd_seq_port_info_set_port(port_info, -1);
        while (snd_seq_query_next_port(_lister, port_info) >= 0) {
            if (is_input_source(port_info))
                ++_listed;
        }
    }
    return _listed;
}

MidiService::Source AlsaSequencerService::source_at(std::uint64_t index)
{
    std::lock_guard<std::mutex> hold(_mutex);
    // Shifted by one because 0 stands for no source: with three listed, indexes 0 to 2 give 1 to
    // 3, and index 3 gives 0.
    return index < _listed ? index + 1 : 0;
}

// Reports success and not offline for any source, without asking ALSA.
std::int32_t AlsaSequencerService::offline_property(Source, std::int32_t *value)
{
    *value = 0;
    return 0;
}
