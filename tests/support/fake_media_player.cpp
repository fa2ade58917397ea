#include "fake_media_player.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

bool FakeMediaPlayer::property_message(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2)
        return false;
    const QString name = args[1].toString();
    if (message.member() == QLatin1String("Get")) {
        QVariant value;
        if (name == QLatin1String("PlaybackStatus"))
            value = status;
        else if (name == QLatin1String("Metadata"))
            value = metadata;
        else if (name == QLatin1String("Position"))
            value = position;
        else if (name == QLatin1String("Volume"))
            value = volume;
        else if (name == QLatin1String("Shuffle"))
            value = shuffle;
        else if (name == QLatin1String("LoopStatus"))
            value = loop_status;
        else
            return false;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
        return true;
    }
    if (message.member() != QLatin1String("Set") || args.size() != 3)
        return false;
    const QVariant value = args[2].value<QDBusVariant>().variant();
    if (name == QLatin1String("Volume"))
        volume = value.toDouble();
    else if (name == QLatin1String("Shuffle") && value.userType() == QMetaType::Bool)
        shuffle = value.toBool();
    else if (name == QLatin1String("LoopStatus") && value.userType() == QMetaType::QString)
        loop_status = value.toString();
    else
        return false;
    calls << name + QLatin1Char('=') + value.toString();
    connection.send(message.createReply());
    return true;
}

bool FakeMediaPlayer::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties"))
        return property_message(message, connection);
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable"))
        return false;
    const QList<QVariant> args = message.arguments();
    if (message.member() == QLatin1String("SetPosition") && args.size() == 2)
        calls << QStringLiteral("SetPosition=%1,%2").arg(args[0].value<QDBusObjectPath>().path()).arg(args[1].toLongLong());
    else if (message.member() == QLatin1String("OpenUri") && args.size() == 1 && args[0].userType() == QMetaType::QString)
        calls << QStringLiteral("OpenUri=") + args[0].toString();
    else
        calls << message.member();
    connection.send(message.createReply());
    return true;
}

QString FakeMediaPlayer::introspect(const QString &) const { return {}; }
