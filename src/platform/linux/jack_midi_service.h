#pragma once

#include "platform/midi_service.h"

#include <jack/jack.h>

#include <atomic>
#include <mutex>

// A running JACK server as the MIDI service. It never starts a server: a client that
// cannot reach one is a failed probe. The sources are the MIDI output ports.
class JackMidiService : public MidiService {
public:
    JackMidiService();
    ~JackMidiService() override;
    JackMidiService(const JackMidiService &) = delete;
    JackMidiService &operator=(const JackMidiService &) = delete;

    bool present() const override { return true; }
    std::int32_t create_client(const QString &name, Client *client) override;
    void dispose_client(Client client) override;
    std::uint64_t number_of_sources() override;
    Source source_at(std::uint64_t index) override;
    std::int32_t offline_property(Source source, std::int32_t *value) override;
    RtMidi::Api library_api() const override { return RtMidi::UNIX_JACK; }
    QString service_name() const override { return QStringLiteral("JACK"); }
    bool can_go_away() const override { return true; }

private:
    static void _server_gone(void *self);
    jack_client_t *_listing_client();

    std::mutex _mutex;
    jack_client_t *_lister = nullptr;
    std::atomic<bool> _lister_dead{false};
    std::uint64_t _listed = 0;
};
