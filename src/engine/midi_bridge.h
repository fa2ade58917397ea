#pragma once

#include "platform/midi_service.h"

#include <QStringList>

#include <functional>
#include <memory>

// Asks the system MIDI service directly, through calls that answer with a status code
// instead of throwing: whether it answers at all, and which listed ports are online.
class MidiBridge {
public:
    MidiBridge(std::shared_ptr<MidiService> service, std::function<void(const QString &)> print);

    bool _probe_coremidi_health();
    // `ports` in the MIDI library's order; gives the online ones in the same order.
    QStringList _filter_online_ports(const QStringList &ports);

    RtMidi::Api library_api() const { return _service->library_api(); }
    // The service in use, by the name users know; empty until one has answered.
    QString service_name() const;
    // The service in use may stop while the program runs.
    bool can_go_away() const;

private:
    std::shared_ptr<MidiService> _service;
    std::function<void(const QString &)> _print;
};
