#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryFile>

// A private JACK server on the dummy driver, for tests that need real MIDI ports.
// start() points JACK_DEFAULT_SERVER at it, so every JACK client this process makes
// afterwards talks to it; the name is unique, so suites can run side by side.
//
//     JackServer server;
//     if (server.start() == JackServer::CannotRun) SERVICE_UNAVAILABLE(server.error());
class JackServer {
public:
    enum Outcome { Started, CannotRun, NotAnswering };

    JackServer();
    ~JackServer();
    JackServer(const JackServer &) = delete;
    JackServer &operator=(const JackServer &) = delete;

    // Waits until the server takes clients. CannotRun: jackd is missing or exits at once.
    // The dummy driver runs at 48 kHz; shorter periods mean lower latency and, on a busy
    // machine without real-time scheduling, more missed cycles.
    Outcome start(int period_frames = 256, int timeout_ms = 20000);
    // Stops the server; clients still open see it vanish.
    void stop();

    bool running() const;
    QString name() const { return _name; }
    // The server's process, for tests that stop it (SIGSTOP) to play a hung server.
    qint64 pid() const { return _process.processId(); }
    // Why start() failed, with what jackd printed.
    QString error() const { return _error; }
    // Everything jackd has printed so far.
    QString output();

private:
    bool _answers() const;

    QString _name;
    QString _error;
    QTemporaryFile _output;
    QProcess _process;
};
