#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <atomic>

// The desktop portal's RemoteDesktop service on a private bus. It answers every request at
// once (Start with `set_answer`'s code) and writes down each call as one line:
// "CreateSession", "SelectDevices types=1 persist_mode=2 restore_token=…", "Start",
// "Keycode 29 1", "Keysym 97 0", "Close". It serves from a thread of its own, so a caller
// may block on it.
class FakeRemoteDesktop : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.RemoteDesktop")
public:
    explicit FakeRemoteDesktop(const QString &bus_address);
    ~FakeRemoteDesktop() override;

    // Claims the portal's name on the bus; false when that failed.
    bool start();
    // 0 grants, 1 is the user declining, 2 the desktop refusing.
    void set_answer(unsigned int code) { answer_ = code; }
    // The restore token the next granted Start gives.
    void set_token(const QString &token);
    // The calls since the last time, and forgets them.
    QStringList take_calls();
    // The calls since take_calls, kept.
    QStringList calls();

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options);
    QDBusObjectPath SelectDevices(const QDBusObjectPath &session, const QVariantMap &options);
    QDBusObjectPath Start(const QDBusObjectPath &session, const QString &parent_window, const QVariantMap &options);
    void NotifyKeyboardKeycode(const QDBusObjectPath &session, const QVariantMap &options, int keycode, uint state);
    void NotifyKeyboardKeysym(const QDBusObjectPath &session, const QVariantMap &options, int keysym, uint state);

private:
    friend class FakePortalSession;
    QDBusObjectPath respond(const QVariantMap &options, uint code, const QVariantMap &results);
    void note(const QString &call);

    QThread thread_;
    QDBusConnection connection_;
    QMutex mutex_;
    QStringList calls_;
    QString token_;
    std::atomic<unsigned int> answer_{0};
};
