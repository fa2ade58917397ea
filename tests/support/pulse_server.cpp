/*
 * Runs a pulseaudio process whose home, runtime folder and socket lie in one temporary folder, and
 * uses pactl to find out whether it answers. The constructor sets up the folder and the paths
 * once, so that restart() can go through _stop() and _start() again with the same socket. A start
 * succeeds only when "pactl info" prints something, and error_ is cleared at that point.
 */
#include "pulse_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace {

QProcessEnvironment private_environment(const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/run"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/home/.config"));
    // Inherited values would still point to the real desktop's bus and X server, whatever HOME
    // says.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

} // namespace

PulseServer::PulseServer()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    QDir(dir_.path()).mkpath(QStringLiteral("home/.config"));
    QDir(dir_.path()).mkpath(QStringLiteral("run"));
    socket_ = dir_.filePath(QStringLiteral("native"));
    program_ = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    pactl_ = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    _start();
}

PulseServer::~PulseServer() { _stop(); }

bool PulseServer::_start()
{
    if (program_.isEmpty() || pactl_.isEmpty()) {
        error_ = QStringLiteral("pulseaudio or pactl is not installed (Debian packages pulseaudio, pulseaudio-utils)");
        return false;
    }
    server_.setProcessEnvironment(private_environment(dir_.path()));
    // Merged, so the readAll() in the failure message covers standard error too.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // With -n the default startup script is left out, so only the modules given by -L are loaded
    // at startup. An idle time of -1 keeps the server up while no client is connected.
    server_.start(program_, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--use-pid-file=no"), QStringLiteral("--disallow-exit"),
                            QStringLiteral("-L"), QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                            QStringLiteral("module-null-source"), QStringLiteral("-L"),
                            QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_});
    if (!server_.waitForStarted(10000)) {
        error_ = QStringLiteral("pulseaudio did not start");
        return false;
    }
    // Generous: other builds share this machine's two cores.
    const QDeadlineTimer deadline(20000);
    // The deadline is looked at only between tries, and one pactl call may take 10 s, so the wait
    // can run past 20 s.
    while (!deadline.hasExpired()) {
        if (server_.state() == QProcess::NotRunning)
            break;
        if (!pactl({QStringLiteral("info")}).isEmpty()) {
            error_.clear();
            return true;
        }
        QThread::msleep(100);
    }
    error_ = QStringLiteral("pulseaudio did not answer: ") + QString::fromLocal8Bit(server_.readAll()).trimmed();
    _stop();
    return false;
}

void PulseServer::_stop()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

bool PulseServer::restart()
{
    _stop();
    // A killed server leaves its socket file behind, so it is removed before the new one binds the
    // same path.
    QFile::remove(socket_);
    return _start();
}

QString PulseServer::pactl(const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = private_environment(dir_.path());
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    tool.setProcessEnvironment(environment);
    tool.start(pactl_, arguments);
    // A command that succeeds without printing also gives an empty string, so callers cannot tell
    // it from a failure.
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}
