/*
 * Records Notify calls as parallel entries in shown and senders; whatever isn't a Notify with its
 * eight arguments returns false, which leaves it to Qt to answer.
 */
#include "fake_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>

bool FakeNotifications::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.interface() != QLatin1String("org.freedesktop.Notifications")
        || message.member() != QLatin1String("Notify"))
        return false;
    const QList<QVariant> args = message.arguments();
    if (args.size() != 8)
        return false;
    shown << args[0].toString() + '|' + args[3].toString() + '|' + args[4].toString();
    senders << message.service();
    // The id is the new list length, so the first notification gets 1.
    connection.send(message.createReply(QVariant::fromValue(uint(shown.size()))));
    return true;
}

QString FakeNotifications::introspect(const QString &) const { return {}; }
