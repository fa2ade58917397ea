#include "support/jack_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <jack/jack.h>

#include <atomic>
#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

std::atomic<int> next_server{0};

// libjack complains on stderr about every attempt made before the server is up.
void quiet(const char *) {}

} // namespace

JackServer::JackServer()
    : _name(QStringLiteral("korvane-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(next_server++))
{
}

JackServer::~JackServer()
{
    stop();
}

bool JackServer::_answers() const
{
    jack_status_t status{};
    const QByteArray server = _name.toUtf8();
    jack_client_t *client = jack_client_open("korvane-test-probe",
                                             static_cast<jack_options_t>(JackNoStartServer | JackServerName),
                                             &status, server.constData());
    if (!client)
        return false;
    jack_client_close(client);
    return true;
}

JackServer::Outcome JackServer::start(int period_frames, int timeout_ms)
{
    const QString jackd = QStandardPaths::findExecutable(QStringLiteral("jackd"));
    if (jackd.isEmpty()) {
        _error = QStringLiteral("jackd is not installed");
        return CannotRun;
    }
    // Servers killed by other runs on this machine leave their slots taken; with all eight
    // taken no server starts. Freeing those of servers that are gone costs nobody anything.
    QProcess sweep;
    sweep.start(QStringLiteral("python3"), {QStringLiteral(KORVANE_SOURCE_DIR "/scripts/jack-registry-sweep.py")});
    sweep.waitForFinished(timeout_ms);
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
    qputenv("JACK_DEFAULT_SERVER", _name.toUtf8());
    qputenv("JACK_NO_START_SERVER", "1");
    _output.open();
    _process.setProgram(jackd);
    // A client gets 5 s to finish a cycle before the server gives up on it: on a busy machine
    // without real-time scheduling the default half second is easily missed.
    _process.setArguments({"--no-realtime", "--timeout", "5000", "--name", _name, "-d", "dummy", "-r", "48000", "-p",
                           QString::number(period_frames)});
    // A suite that crashes takes its server along: one left running holds a slot of JACK's
    // small server registry until someone ends it.
    const pid_t suite = ::getpid();
    _process.setChildProcessModifier([suite] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != suite)
            ::_exit(1);
    });
    _process.setStandardOutputFile(_output.fileName());
    _process.setStandardErrorFile(_output.fileName(), QIODevice::Append);
    _process.start();
    if (!_process.waitForStarted(timeout_ms)) {
        _error = QStringLiteral("jackd could not be started: ") + _process.errorString();
        return CannotRun;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeout_ms) {
        if (_process.state() == QProcess::NotRunning) {
            _error = QStringLiteral("jackd exited at once: ") + output();
            return CannotRun;
        }
        if (_answers())
            return Started;
        QThread::msleep(50);
    }
    _error = QStringLiteral("jackd did not answer: ") + output();
    stop();
    return NotAnswering;
}

void JackServer::stop()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    if (!_process.waitForFinished(5000)) {
        _process.kill();
        _process.waitForFinished(5000);
    }
}

bool JackServer::running() const
{
    return _process.state() == QProcess::Running;
}

QString JackServer::output()
{
    _output.seek(0);
    return QString::fromLocal8Bit(_output.readAll());
}
