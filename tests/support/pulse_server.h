#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of our own with a null output and a null input, reachable only through
// a socket in a private folder, for the life of the object. address() is what PULSE_SERVER
// takes; error() says why it could not start (empty when it runs).
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    QString address() const { return QStringLiteral("unix:") + socket_; }
    QString error() const { return error_; }
    // Ends the server as a crash does and starts a new one on the same socket.
    bool restart();
    // pactl run against this server; its standard output, trimmed (empty when it failed).
    QString pactl(const QStringList &arguments) const;

private:
    bool _start();
    void _stop();

    QTemporaryDir dir_;
    QString socket_;
    QString program_;
    QString pactl_;
    QString error_;
    QProcess server_;
};
