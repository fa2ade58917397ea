#pragma once

#include "platform/linux/alsa_sequencer_service.h"
#include "platform/linux/jack_midi_service.h"

#include <atomic>

// The Linux stand-in: the ALSA sequencer when it answers, else a running JACK server.
// Whichever answered the last client creation lists the sources and names the MIDI
// library interface.
class LinuxMidiService : public MidiService {
public:
    bool present() const override { return true; }
    std::int32_t create_client(const QString &name, Client *client) override;
    void dispose_client(Client client) override;
    std::uint64_t number_of_sources() override;
    Source source_at(std::uint64_t index) override;
    std::int32_t offline_property(Source source, std::int32_t *value) override;
    RtMidi::Api library_api() const override;
    QString service_name() const override;
    bool can_go_away() const override { return _on_jack; }

private:
    MidiService &_active();

    AlsaSequencerService _alsa;
    JackMidiService _jack;
    std::atomic<bool> _on_jack{false};
    std::atomic<bool> _answered{false};
};
