#include "fake_file_manager.h"

#include <QDBusConnection>
#include <QDBusMessage>

bool FakeFileManager::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QList<QVariant> args = message.arguments();
    if (message.interface() != QLatin1String("org.freedesktop.FileManager1") || args.size() != 2
        || args[0].userType() != QMetaType::QStringList || args[1].userType() != QMetaType::QString)
        return false;
    calls << (QStringList{message.member()} + args[0].toStringList()).join(QLatin1Char(' '));
    connection.send(message.createReply());
    return true;
}

QString FakeFileManager::introspect(const QString &) const { return {}; }
