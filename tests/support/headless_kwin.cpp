/*
 * Starts a private compositor on a private session bus, all within the constructor, which blocks
 * until KWin is ready or the wait ends. Each failing step sets error_ and leaves display_ empty,
 * and the early ones return before bus_ exists. So enter, which reads the bus address, may be
 * called only once display() is known to be set.
 */
#include "headless_kwin.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int kStartTimeoutMs = 30000;
const QString kSocket = QStringLiteral("wayland-kwin");

} // namespace

HeadlessKWin::HeadlessKWin()
{
    const QString installed = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (installed.isEmpty() || !dir_.isValid()) {
        error_ = QStringLiteral("kwin_wayland is not installed");
        return;
    }
    // Debian gives kwin_wayland a file capability (to raise its limits), which a container
    // without that capability refuses to start; a copy carries none and runs the same.
    const QString kwin = dir_.filePath(QStringLiteral("kwin_wayland"));
    // QFile::copy keeps the permission bits, so the copy can still be executed.
    if (!QFile::copy(installed, kwin)) {
        error_ = QStringLiteral("can't copy kwin_wayland");
        return;
    }
    bus_ = std::make_unique<PrivateSessionBus>();
    if (bus_->address().isEmpty()) {
        error_ = QStringLiteral("dbus-daemon did not start");
        return;
    }
    const QString home = dir_.filePath(QStringLiteral("home"));
    // With -i, env starts from nothing, so KWin gets only the variables listed here and none of
    // the surrounding session's display or bus. The socket appears under XDG_RUNTIME_DIR, which is
    // why the loop below looks for it in dir_.
    const QStringList command{QStringLiteral("-i"), QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("HOME=") + home,
                              QStringLiteral("XDG_RUNTIME_DIR=") + dir_.path(),
                              QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + bus_->address(),
                              // Drawn by the processor: there is no graphics device.
                              QStringLiteral("KWIN_COMPOSE=Q"), kwin, QStringLiteral("--virtual"),
                              QStringLiteral("--no-lockscreen"), QStringLiteral("--no-global-shortcuts"),
                              QStringLiteral("--no-kactivities"), QStringLiteral("--socket"), kSocket};
    kwin_.setProcessChannelMode(QProcess::MergedChannels);
    // A file needs nobody to drain it while this constructor sleeps, and its end can be quoted
    // when the start fails.
    kwin_.setStandardOutputFile(dir_.filePath(QStringLiteral("kwin.log")));
    kwin_.start(QStringLiteral("env"), command);
    QDBusConnection bus = QDBusConnection::connectToBus(bus_->address(), QStringLiteral("headless_kwin"));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kStartTimeoutMs && kwin_.state() != QProcess::NotRunning) {
        // Both signs are needed: the name for D-Bus callers, the socket for Wayland clients.
        // isConnected comes first because interface() is null on a connection that failed.
        if (bus.isConnected() && bus.interface()->isServiceRegistered(QStringLiteral("org.kde.KWin"))
            && QFile::exists(dir_.filePath(kSocket))) {
            display_ = kSocket;
            break;
        }
        QThread::msleep(100);
    }
    // This connection served only the polling, so it is dropped whether or not KWin came up.
    QDBusConnection::disconnectFromBus(QStringLiteral("headless_kwin"));
    if (!display_.isEmpty())
        return;
    QFile log(dir_.filePath(QStringLiteral("kwin.log")));
    log.open(QIODevice::ReadOnly);
    error_ = QStringLiteral("KWin did not start: ") + QString::fromLocal8Bit(log.readAll().right(400));
}

HeadlessKWin::~HeadlessKWin()
{
    // The environment overrides go first, then KWin, while the bus and the folder it uses still
    // exist: members are destroyed only after this body.
    entered_.reset();
    if (kwin_.state() != QProcess::NotRunning) {
        kwin_.terminate();
        if (!kwin_.waitForFinished(10000)) {
            kwin_.kill();
            kwin_.waitForFinished(5000);
        }
    }
}

void HeadlessKWin::enter()
{
    // On a second call, emplace destroys the earlier overrides before it makes new ones.
    entered_.emplace();
    // The display is a bare socket name that clients look up in XDG_RUNTIME_DIR, so the two must
    // be set together.
    entered_->set("WAYLAND_DISPLAY", display_.toUtf8());
    entered_->set("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
    entered_->set("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8());
    entered_->set("XDG_CURRENT_DESKTOP", "KDE");
    entered_->clear("DISPLAY");
}
