/*
 * Chooses between ALSA and JACK each time a client is created and sends the other calls to the one
 * chosen. _on_jack holds the choice, and _answered tells whether any creation has succeeded yet.
 */
#include "platform/linux/linux_midi_service.h"

std::shared_ptr<MidiService> platform_midi_service()
{
    // Made on the first call and shared from then on; C++ runs this initialisation once even if
    // several threads arrive together.
    static const std::shared_ptr<MidiService> service = std::make_shared<LinuxMidiService>();
    return service;
}

MidiService &LinuxMidiService::_active()
{
    if (_on_jack)
        return _jack;
    return _alsa;
}

std::int32_t LinuxMidiService::create_client(const QString &name, Client *client)
{
    const std::int32_t alsa_status = _alsa.create_client(name, client);
    if (alsa_status == 0) {
        _on_jack = false;
        _answered = true;
        return 0;
    }
    // JACK is tried only after ALSA has failed. If both fail, the earlier choice stands and the
    // caller gets JACK's status.
    const std::int32_t jack_status = _jack.create_client(name, client);
    if (jack_status == 0) {
        _on_jack = true;
        _answered = true;
    }
    return jack_status;
}

void LinuxMidiService::dispose_client(Client client)
{
    _active().dispose_client(client);
}

std::uint64_t LinuxMidiService::number_of_sources()
{
    return _active().number_of_sources();
}

MidiService::Source LinuxMidiService::source_at(std::uint64_t index)
{
    return _active().source_at(index);
}

std::int32_t LinuxMidiService::offline_property(Source source, std::int32_t *value)
{
    return _active().offline_property(source, value);
}

QString LinuxMidiService::service_name() const
{
    // Before the first success _on_jack is merely its default, so no name is given.
    if (!_answered)
        return {};
    return _on_jack ? _jack.service_name() : QStringLiteral("ALSA sequencer");
}

RtMidi::Api LinuxMidiService::library_api() const
{
    return _on_jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
}
