#include "support/fake_midi_system.h"

#include "support/fake_midi_input.h"
#include "support/fake_midi_output.h"

#include <stdexcept>

using Guard = std::lock_guard<std::mutex>;

bool FakeMidiSystem::present() const
{
    Guard hold(_mutex);
    return _present;
}

std::int32_t FakeMidiSystem::create_client(const QString &, Client *client)
{
    Guard hold(_mutex);
    ++_probes;
    if (_probe_throws)
        throw std::runtime_error("client creation cannot be called");
    if (_failing_probes != 0) {
        if (_failing_probes > 0)
            --_failing_probes;
        return -10830;
    }
    if (_probe_gives_no_client)
        return 0;
    ++_live_clients;
    *client = _next_client++;
    return 0;
}

void FakeMidiSystem::dispose_client(Client)
{
    Guard hold(_mutex);
    --_live_clients;
}

std::uint64_t FakeMidiSystem::number_of_sources()
{
    Guard hold(_mutex);
    if (_filter_throws)
        throw std::runtime_error("source count cannot be read");
    return static_cast<std::uint64_t>(_source_count < 0 ? _ports.size() : _source_count);
}

MidiService::Source FakeMidiSystem::source_at(std::uint64_t index)
{
    Guard hold(_mutex);
    if (index >= static_cast<std::uint64_t>(_ports.size()) || _ports.at(static_cast<qsizetype>(index)).missing_source)
        return 0;
    return index + 1;
}

std::int32_t FakeMidiSystem::offline_property(Source source, std::int32_t *value)
{
    Guard hold(_mutex);
    *value = 0;
    if (source == 0 || source > static_cast<Source>(_ports.size()))
        return 0;
    const Port &port = _ports.at(static_cast<qsizetype>(source - 1));
    if (port.offline_status != 0)
        return port.offline_status;
    *value = port.offline ? 1 : 0;
    return 0;
}

MidiOutputFactory FakeMidiSystem::output_factory()
{
    std::weak_ptr<FakeMidiSystem> weak = weak_from_this();
    return [weak](RtMidi::Api) -> std::unique_ptr<MidiOutput> {
        return std::make_unique<FakeMidiOutput>(
            [weak] {
                QStringList names;
                if (const std::shared_ptr<FakeMidiSystem> system = weak.lock()) {
                    Guard hold(system->_mutex);
                    for (const Port &port : system->_ports)
                        names.append(port.name);
                }
                return names;
            },
            [weak](const QString &light) {
                if (const std::shared_ptr<FakeMidiSystem> system = weak.lock()) {
                    Guard hold(system->_mutex);
                    system->_lights.append(light);
                }
            });
    };
}

QStringList FakeMidiSystem::lights() const
{
    Guard hold(_mutex);
    return _lights;
}

MidiInputFactory FakeMidiSystem::input_factory()
{
    std::weak_ptr<FakeMidiSystem> weak = weak_from_this();
    return [weak](RtMidi::Api) -> std::unique_ptr<MidiInput> {
        const std::shared_ptr<FakeMidiSystem> system = weak.lock();
        {
            Guard hold(system->_mutex);
            if (system->_failing_creations != 0) {
                if (system->_failing_creations > 0)
                    --system->_failing_creations;
                throw std::runtime_error("no MIDI client could be created");
            }
        }
        return std::make_unique<FakeMidiInput>(system);
    };
}

void FakeMidiSystem::set_present(bool present)
{
    Guard hold(_mutex);
    _present = present;
}

void FakeMidiSystem::set_ports(const QList<Port> &ports)
{
    Guard hold(_mutex);
    _ports = ports;
}

void FakeMidiSystem::set_port_names(const QStringList &names)
{
    QList<Port> ports;
    for (const QString &name : names)
        ports.append(Port{name});
    set_ports(ports);
}

void FakeMidiSystem::set_source_count(int count)
{
    Guard hold(_mutex);
    _source_count = count;
}

void FakeMidiSystem::set_failing_probes(int count)
{
    Guard hold(_mutex);
    _failing_probes = count;
}

void FakeMidiSystem::set_failing_creations(int count)
{
    Guard hold(_mutex);
    _failing_creations = count;
}

void FakeMidiSystem::set_probe_gives_no_client(bool value)
{
    Guard hold(_mutex);
    _probe_gives_no_client = value;
}

void FakeMidiSystem::set_probe_throws(bool value)
{
    Guard hold(_mutex);
    _probe_throws = value;
}

void FakeMidiSystem::set_listing_throws(bool value)
{
    Guard hold(_mutex);
    _listing_throws = value;
}

void FakeMidiSystem::set_filter_throws(bool value)
{
    Guard hold(_mutex);
    _filter_throws = value;
}

void FakeMidiSystem::set_unopenable(const QStringList &names)
{
    Guard hold(_mutex);
    _unopenable = QSet<QString>(names.begin(), names.end());
}

void FakeMidiSystem::set_close_throws(bool value)
{
    Guard hold(_mutex);
    _close_throws = value;
}

bool FakeMidiSystem::send(const QString &port_name, const std::vector<unsigned char> &message)
{
    Guard hold(_mutex);
    bool delivered = false;
    for (const auto &[input, state] : _inputs) {
        if (state.is_open && state.open_port == port_name && state.callback) {
            state.callback(message);
            delivered = true;
        }
    }
    return delivered;
}

int FakeMidiSystem::probes() const
{
    Guard hold(_mutex);
    return _probes;
}

int FakeMidiSystem::listings() const
{
    Guard hold(_mutex);
    return _listings;
}

int FakeMidiSystem::live_clients() const
{
    Guard hold(_mutex);
    return _live_clients;
}

int FakeMidiSystem::live_inputs() const
{
    Guard hold(_mutex);
    return static_cast<int>(_inputs.size());
}

int FakeMidiSystem::open_inputs() const
{
    Guard hold(_mutex);
    int count = 0;
    for (const auto &entry : _inputs)
        count += entry.second.is_open ? 1 : 0;
    return count;
}

int FakeMidiSystem::open_attempts(const QString &port_name) const
{
    Guard hold(_mutex);
    const auto found = _open_attempts.find(port_name);
    return found == _open_attempts.end() ? 0 : found->second;
}

void FakeMidiSystem::_input_made(FakeMidiInput *input)
{
    Guard hold(_mutex);
    _inputs[input] = InputState{};
}

void FakeMidiSystem::_input_gone(FakeMidiInput *input)
{
    Guard hold(_mutex);
    _inputs.erase(input);
}

QStringList FakeMidiSystem::_listed_names(FakeMidiInput *)
{
    Guard hold(_mutex);
    ++_listings;
    if (_listing_throws)
        throw std::runtime_error("ports cannot be listed");
    QStringList names;
    for (const Port &port : _ports)
        names.append(port.name);
    return names;
}

void FakeMidiSystem::_open(FakeMidiInput *input, int index)
{
    Guard hold(_mutex);
    if (index < 0 || index >= _ports.size())
        throw std::runtime_error("invalid port number");
    const QString name = _ports.at(index).name;
    ++_open_attempts[name];
    if (_unopenable.contains(name))
        throw std::runtime_error("port cannot be opened");
    InputState &state = _inputs[input];
    state.open_port = name;
    state.is_open = true;
}

void FakeMidiSystem::_set_callback(FakeMidiInput *input, MidiInput::Callback callback)
{
    Guard hold(_mutex);
    _inputs[input].callback = std::move(callback);
}

void FakeMidiSystem::_cancel_callback(FakeMidiInput *input)
{
    Guard hold(_mutex);
    _inputs[input].callback = nullptr;
}

void FakeMidiSystem::_close(FakeMidiInput *input)
{
    Guard hold(_mutex);
    if (_close_throws)
        throw std::runtime_error("port cannot be closed");
    _inputs[input].is_open = false;
}
