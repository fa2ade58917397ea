/*
 * Asks the MIDI service for its health, its name and its online ports, and turns exceptions into
 * plain answers: false, an empty name or the unfiltered list. Health is tested by opening a
 * throwaway client, and ports are filtered by the offline property of their sources.
 */
#include "engine/midi_bridge.h"

#include <algorithm>
#include <exception>

MidiBridge::MidiBridge(std::shared_ptr<MidiService> service,
                       std::function<void(const QString &)> print)
    : _service(std::move(service)), _print(std::move(print))
{
}

bool MidiBridge::_probe_coremidi_health()
{
    if (!_service->present())
        return false;
    try {
        MidiService::Client client = 0;
        const std::int32_t status = _service->create_client(QStringLiteral("HealthProbe"), &client);
        // The client served only as proof and is given back, or each probe would leave one open.
        if (status == 0 && client != 0)
            _service->dispose_client(client);
        return status == 0;
    } catch (const std::exception &e) {
        _print(QStringLiteral("[MIDI] CoreMIDI health probe exception: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        _print(QStringLiteral("[MIDI] CoreMIDI health probe exception: unknown error"));
    }
    return false;
}

QString MidiBridge::service_name() const
{
    try {
        return _service->service_name();
    } catch (...) {
        return {};
    }
}

bool MidiBridge::can_go_away() const
{
    try {
        return _service->can_go_away();
    } catch (...) {
        return false;
    }
}

QStringList MidiBridge::_filter_online_ports(const QStringList &ports)
{
    if (!_service->present())
        return ports;
    try {
        const std::uint64_t sources = _service->number_of_sources();
        // Names and sources are paired by position. With 5 names and 3 sources only the first 3
        // are looked at, and the other 2 are left out.
        const std::uint64_t paired = std::min<std::uint64_t>(static_cast<std::uint64_t>(ports.size()), sources);
        QStringList online;
        for (std::uint64_t i = 0; i < paired; ++i) {
            const MidiService::Source source = _service->source_at(i);
            if (source == 0)
                continue;
            std::int32_t offline = 0;
            const std::int32_t status = _service->offline_property(source, &offline);
            // A source that cannot tell its state counts as online; only a clear offline answer
            // drops it here.
            if (status != 0 || offline == 0)
                online.append(ports.at(static_cast<qsizetype>(i)));
        }
        return online;
    } catch (const std::exception &e) {
        _print(QStringLiteral("[MIDI] Runtime port filtering error: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        _print(QStringLiteral("[MIDI] Runtime port filtering error: unknown error"));
    }
    return ports;
}
