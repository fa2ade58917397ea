/*
 * Runs a private compositor in a temporary runtime folder and blocks in the constructor until its
 * sockets show up there or the wait ends. The compositor picks the socket names itself, so they
 * are found by pattern and kept in display_ and ipc_socket_ for the getters and enter. A failed
 * start leaves both empty and puts the reason in error_.
 */
#include "headless_sway.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 30000;

} // namespace

HeadlessSway::HeadlessSway()
{
    const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
    if (sway.isEmpty() || !dir_.isValid()) {
        error_ = QStringLiteral("sway is not installed");
        return;
    }
    const QString config = dir_.filePath(QStringLiteral("config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write("xwayland disable\n") < 0) {
        error_ = QStringLiteral("can't write the sway config");
        return;
    }
    // Closing flushes the buffered line; sway could otherwise read an empty config.
    file.close();
    // The environment is built from nothing: one headless output, drawn in software by pixman, and
    // no complaint about missing input devices.
    QStringList command{QStringLiteral("env"), QStringLiteral("-i"), QStringLiteral("PATH=/usr/bin:/bin"),
                        QStringLiteral("XDG_RUNTIME_DIR=") + dir_.path(), QStringLiteral("WLR_BACKENDS=headless"),
                        QStringLiteral("WLR_RENDERER=pixman"), QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"),
                        QStringLiteral("WLR_HEADLESS_OUTPUTS=1"), sway, QStringLiteral("-c"), config};
    // As root, sway is run as nobody instead. QTemporaryDir opens its folder to the owner alone,
    // so the folder has to change hands for sway to create its sockets there, and the config goes
    // with it.
    if (geteuid() == 0) {
        const passwd *nobody = getpwnam("nobody");
        const QByteArray path = QFile::encodeName(dir_.path());
        if (!nobody || chown(path.constData(), nobody->pw_uid, nobody->pw_gid) != 0
            || chown(QFile::encodeName(config).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            error_ = QStringLiteral("can't give the runtime folder to the user nobody");
            return;
        }
        // The result is "runuser -u nobody -- env -i ... sway -c config"; the "--" stops runuser
        // from taking env's -i for an option of its own.
        command = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} + command;
        command.prepend(QStringLiteral("runuser"));
    }
    sway_.setProcessChannelMode(QProcess::MergedChannels);
    sway_.setStandardOutputFile(dir_.filePath(QStringLiteral("sway.log")));
    // The first word is the program, the rest its arguments. start takes the list by reference, so
    // it sees the shortened list whichever argument is evaluated first.
    sway_.start(command.takeFirst(), command);
    QElapsedTimer waited;
    waited.start();
    const QDir dir(dir_.path());
    while (waited.elapsed() < kStartTimeoutMs && sway_.state() != QProcess::NotRunning) {
        // QDir counts sockets as system entries and would leave them out without QDir::System; the
        // lock file next to the display socket is a plain file.
        const QStringList sockets = dir.entryList({QStringLiteral("wayland-*")}, QDir::Files | QDir::System);
        const QStringList ipc = dir.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::Files | QDir::System);
        if (!sockets.filter(QStringLiteral(".lock")).isEmpty() && !ipc.isEmpty()) {
            // Of "wayland-1" and "wayland-1.lock" only the first matches, since nothing may follow
            // the digits. This stays a bare name, while the IPC socket below is kept as a full
            // path.
            display_ = sockets.filter(QRegularExpression(QStringLiteral("^wayland-\\d+$"))).value(0);
            ipc_socket_ = dir.filePath(ipc.first());
            return;
        }
        QThread::msleep(50);
    }
    QFile log(dir_.filePath(QStringLiteral("sway.log")));
    log.open(QIODevice::ReadOnly);
    // Only the last 400 bytes of the log are quoted, where the cause of a failed start tends to
    // be.
    error_ = QStringLiteral("sway did not start: ") + QString::fromLocal8Bit(log.readAll().right(400));
}

HeadlessSway::~HeadlessSway()
{
    // Dropped before sway is stopped, so the environment no longer names a display that is going
    // away.
    entered_.reset();
    if (sway_.state() != QProcess::NotRunning) {
        sway_.terminate();
        if (!sway_.waitForFinished(10000)) {
            sway_.kill();
            sway_.waitForFinished(5000);
        }
    }
}

void HeadlessSway::enter()
{
    entered_.emplace();
    // Clients resolve this name against XDG_RUNTIME_DIR, so it is of no use without the next line.
    entered_->set("WAYLAND_DISPLAY", display_.toUtf8());
    entered_->set("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
    entered_->clear("DISPLAY");
}
