#pragma once

#include <QString>

#include <RtMidi.h>

#include <cstdint>
#include <memory>

// The system MIDI service's own C-level operations: a throw-away client as a health
// probe, and the sources with their "offline" property. Sources are listed in the order
// the MIDI library lists its input ports, so the two lists pair by position.
// Every operation may throw std::exception when the service cannot be called at all.
class MidiService {
public:
    using Client = std::uint64_t;
    using Source = std::uint64_t;

    virtual ~MidiService() = default;

    // False when the service's libraries could not be set up.
    virtual bool present() const = 0;

    // The service's status code, 0 for success; the new client (maybe 0) through `client`.
    virtual std::int32_t create_client(const QString &name, Client *client) = 0;
    virtual void dispose_client(Client client) = 0;

    virtual std::uint64_t number_of_sources() = 0;
    // 0 when there is no source at `index`.
    virtual Source source_at(std::uint64_t index) = 0;
    // The service's status code, 0 for success; the property's value through `value`.
    virtual std::int32_t offline_property(Source source, std::int32_t *value) = 0;

    // The MIDI library interface to make inputs with: the one whose client last answered.
    virtual RtMidi::Api library_api() const = 0;

    // The name users know the service by ("JACK"), once one has answered; empty before.
    virtual QString service_name() const { return {}; }
    // The service in use may stop while the program runs (a JACK server); the kernel's
    // sequencer cannot.
    virtual bool can_go_away() const { return false; }
};

// The platform's service, set up on the first call and shared for the rest of the run.
std::shared_ptr<MidiService> platform_midi_service();
