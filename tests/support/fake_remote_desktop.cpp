/*
 * Plays the portal's side of a remote desktop session: each request slot notes itself in the call
 * log, then has respond send the Response signal and return the request's path. Bus calls run on
 * the object's own thread while a test sets the token and reads the log from another, so mutex_
 * guards both. The session object shares the thread and the log.
 */
#include "fake_remote_desktop.h"

#include "fake_portal_session.h"

#include <QDBusMessage>
#include <QMutexLocker>

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SESSION = QStringLiteral("/org/freedesktop/portal/desktop/session/fake/korvane");
} // namespace

FakeRemoteDesktop::FakeRemoteDesktop(const QString &bus_address)
    : connection_(QDBusConnection::connectToBus(bus_address, QStringLiteral("fake_remote_desktop")))
{
    // Made before the move because moveToThread takes children along, so Close is served on
    // thread_ too. Being a child also lets start find it and ties its life to the portal.
    new FakePortalSession(this);
    thread_.start();
    moveToThread(&thread_);
}

FakeRemoteDesktop::~FakeRemoteDesktop()
{
    connection_.unregisterService(SERVICE);
    connection_.unregisterObject(PATH);
    connection_.unregisterObject(SESSION);
    thread_.quit();
    // The thread must have ended before its QThread member is destroyed; Qt aborts the program
    // otherwise.
    thread_.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("fake_remote_desktop"));
}

bool FakeRemoteDesktop::start()
{
    // The name is claimed last, so whoever sees it can already reach both objects.
    return connection_.registerObject(PATH, this, QDBusConnection::ExportAllSlots)
        && connection_.registerObject(SESSION, findChild<FakePortalSession *>(), QDBusConnection::ExportAllSlots)
        && connection_.registerService(SERVICE);
}

void FakeRemoteDesktop::set_token(const QString &token)
{
    QMutexLocker lock(&mutex_);
    token_ = token;
}

QStringList FakeRemoteDesktop::take_calls()
{
    QMutexLocker lock(&mutex_);
    QStringList calls;
    // Taking and emptying happen under one lock, so a call noted meanwhile lands in this batch or
    // the next, not in both or neither.
    calls.swap(calls_);
    return calls;
}

QStringList FakeRemoteDesktop::calls()
{
    QMutexLocker lock(&mutex_);
    return calls_;
}

void FakeRemoteDesktop::note(const QString &call)
{
    QMutexLocker lock(&mutex_);
    calls_ << call;
}

QDBusObjectPath FakeRemoteDesktop::respond(const QVariantMap &options, uint code, const QVariantMap &results)
{
    // The path follows from the caller's bus name and its handle_token: ":1.42" with token "t1"
    // gives ".../request/1_42/t1". message() is valid only while a bus call is being handled, so
    // respond must be called from within a slot that came over the bus.
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
        + options.value(QStringLiteral("handle_token")).toString();
    QDBusMessage signal
        = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    signal << code << results;
    // Goes out before the slot returns, so the Response precedes the reply that carries the path;
    // the caller has to be listening on that path beforehand.
    connection_.send(signal);
    return QDBusObjectPath(request);
}

QDBusObjectPath FakeRemoteDesktop::CreateSession(const QVariantMap &options)
{
    note(QStringLiteral("CreateSession"));
    return respond(options, 0, {{QStringLiteral("session_handle"), SESSION}});
}

QDBusObjectPath FakeRemoteDesktop::SelectDevices(const QDBusObjectPath &session, const QVariantMap &options)
{
    // Absent options are logged as 0 or as nothing, so a first request ends in "restore_token=".
    note(QStringLiteral("SelectDevices types=%1 persist_mode=%2 restore_token=%3")
             .arg(options.value(QStringLiteral("types")).toUInt())
             .arg(options.value(QStringLiteral("persist_mode")).toUInt())
             .arg(options.value(QStringLiteral("restore_token")).toString()));
    return respond(options, session.path() == SESSION ? 0 : 2, {});
}

QDBusObjectPath FakeRemoteDesktop::Start(const QDBusObjectPath &, const QString &, const QVariantMap &options)
{
    note(QStringLiteral("Start"));
    // Locked only after note has returned: note takes the same mutex, which isn't recursive, and
    // would deadlock.
    QMutexLocker lock(&mutex_);
    const QVariantMap results = answer_ == 0 ? QVariantMap{{QStringLiteral("devices"), 1u},
                                                           {QStringLiteral("restore_token"), token_}}
                                             : QVariantMap{};
    lock.unlock();
    return respond(options, answer_, results);
}

// Key events get no Response and return nothing; the log line is their only trace.
void FakeRemoteDesktop::NotifyKeyboardKeycode(const QDBusObjectPath &, const QVariantMap &, int keycode, uint state)
{
    note(QStringLiteral("Keycode %1 %2").arg(keycode).arg(state));
}

void FakeRemoteDesktop::NotifyKeyboardKeysym(const QDBusObjectPath &, const QVariantMap &, int keysym, uint state)
{
    note(QStringLiteral("Keysym %1 %2").arg(keysym).arg(state));
}
