#pragma once

#include <QString>

#include <RtMidi.h>

#include <vector>

// A MIDI device on the test JACK server (see JackServer): one output port that MIDI
// inputs list and read from. Unplugging closes the port; plugging opens it again under
// the same name. Make it only while the server runs.
class VirtualMidiDevice {
public:
    // The port is listed as "<client_name>:<port_name>"; the client name must be unique
    // on the server.
    explicit VirtualMidiDevice(const QString &client_name, const QString &port_name = QStringLiteral("out"));

    QString port_name() const { return _client_name + QLatin1Char(':') + _port_name; }
    bool plugged() const { return _plugged; }

    void plug();
    void unplug();
    // Queued and sent in the server's next cycle.
    void send(const std::vector<unsigned char> &message);

private:
    QString _client_name;
    QString _port_name;
    RtMidiOut _output;
    bool _plugged = false;
};
