#pragma once

#include "engine/midi_input.h"
#include "engine/midi_output.h"
#include "platform/midi_service.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class FakeMidiInput;

// A MIDI system for tests: the ports that exist, which calls fail, and every input the
// engine holds. It serves both as the engine's service and, through input_factory(), as
// the maker of its inputs. Safe to drive from the test thread while engine threads run.
class FakeMidiSystem : public MidiService, public std::enable_shared_from_this<FakeMidiSystem> {
public:
    struct Port {
        QString name;
        bool offline = false;
        bool missing_source = false;   // the service has no source at this position
        std::int32_t offline_status = 0; // nonzero: the property cannot be read
    };

    // The service side.
    bool present() const override;
    std::int32_t create_client(const QString &name, Client *client) override;
    void dispose_client(Client client) override;
    std::uint64_t number_of_sources() override;
    Source source_at(std::uint64_t index) override;
    std::int32_t offline_property(Source source, std::int32_t *value) override;
    RtMidi::Api library_api() const override { return RtMidi::RTMIDI_DUMMY; }

    MidiInputFactory input_factory();
    // Outputs that send to the listed ports, recorded in lights().
    MidiOutputFactory output_factory();
    QStringList lights() const;

    // What the system looks like.
    void set_present(bool present);
    void set_ports(const QList<Port> &ports);
    void set_port_names(const QStringList &names);
    // -1: every source count the ports; otherwise this many sources.
    void set_source_count(int count);
    // Probes fail this many times (-1: always); creations of inputs likewise.
    void set_failing_probes(int count);
    void set_failing_creations(int count);
    // A probe that reports success without handing back a client.
    void set_probe_gives_no_client(bool value);
    void set_probe_throws(bool value);
    void set_listing_throws(bool value);
    void set_filter_throws(bool value);
    void set_unopenable(const QStringList &names);
    void set_close_throws(bool value);

    // Hands bytes to every open input of that port; false when none is open.
    bool send(const QString &port_name, const std::vector<unsigned char> &message);

    int probes() const;
    // How often an input has listed the ports: once per watcher pass, plus each connection.
    int listings() const;
    int live_clients() const;
    int live_inputs() const;
    int open_inputs() const;
    int open_attempts(const QString &port_name) const;

private:
    friend class FakeMidiInput;

    struct InputState {
        QString open_port;
        bool is_open = false;
        MidiInput::Callback callback;
    };

    void _input_made(FakeMidiInput *input);
    void _input_gone(FakeMidiInput *input);
    QStringList _listed_names(FakeMidiInput *input);
    void _open(FakeMidiInput *input, int index);
    void _set_callback(FakeMidiInput *input, MidiInput::Callback callback);
    void _cancel_callback(FakeMidiInput *input);
    void _close(FakeMidiInput *input);

    mutable std::mutex _mutex;
    bool _present = true;
    QList<Port> _ports;
    int _source_count = -1;
    int _failing_probes = 0;
    int _failing_creations = 0;
    bool _probe_gives_no_client = false;
    bool _probe_throws = false;
    bool _listing_throws = false;
    bool _filter_throws = false;
    bool _close_throws = false;
    QSet<QString> _unopenable;
    int _probes = 0;
    int _listings = 0;
    int _live_clients = 0;
    Client _next_client = 1;
    std::map<QString, int> _open_attempts;
    std::map<FakeMidiInput *, InputState> _inputs;
    QStringList _lights;
};
