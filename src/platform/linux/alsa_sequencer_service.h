#pragma once

#include "platform/midi_service.h"

#include <alsa/asoundlib.h>

#include <mutex>

// The ALSA sequencer as the MIDI service. The sources are the readable, subscribable
// MIDI ports of every client, walked the way the MIDI library walks them; no ALSA port
// is ever offline.
class AlsaSequencerService : public MidiService {
public:
    AlsaSequencerService();
    ~AlsaSequencerService() override;
    AlsaSequencerService(const AlsaSequencerService &) = delete;
    AlsaSequencerService &operator=(const AlsaSequencerService &) = delete;

    bool present() const override { return true; }
    std::int32_t create_client(const QString &name, Client *client) override;
    void dispose_client(Client client) override;
    std::uint64_t number_of_sources() override;
    Source source_at(std::uint64_t index) override;
    std::int32_t offline_property(Source source, std::int32_t *value) override;
    RtMidi::Api library_api() const override { return RtMidi::LINUX_ALSA; }

private:
    std::mutex _mutex;
    snd_seq_t *_lister = nullptr;
    std::uint64_t _listed = 0;
};
