#include "app/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

// A copy that hangs must not keep a new start waiting for long.
constexpr int CALL_TIMEOUT_MS = 3000;

}

SingleInstance::SingleInstance(const QDBusConnection &bus, const QString &service)
    : bus_(bus), service_(service)
{
}

SingleInstance::~SingleInstance()
{
    if (!claimed_)
        return;
    bus_.unregisterObject(QString::fromLatin1(PATH));
    bus_.unregisterService(service_);
}

bool SingleInstance::claim()
{
    if (claimed_)
        return true;
    if (!bus_.isConnected() || !bus_.registerService(service_))
        return false;
    if (!bus_.registerObject(QString::fromLatin1(PATH), this, QDBusConnection::ExportScriptableSlots)) {
        bus_.unregisterService(service_);
        return false;
    }
    claimed_ = true;
    return true;
}

bool SingleInstance::running_elsewhere() const
{
    if (claimed_ || !bus_.isConnected() || !bus_.interface())
        return false;
    return bus_.interface()->isServiceRegistered(service_).value();
}

bool SingleInstance::ask_running_to_show() const
{
    if (!bus_.isConnected())
        return false;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        service_, QString::fromLatin1(PATH), QString::fromLatin1(SERVICE), QStringLiteral("Activate"));
    return bus_.call(call, QDBus::BlockWithGui, CALL_TIMEOUT_MS).type() == QDBusMessage::ReplyMessage;
}

void SingleInstance::Activate()
{
    emit activation_requested();
}
