#pragma once

#include <QDBusAbstractInterface>
#include <QDBusVariant>
#include <QString>

// The desktop portal's settings interface. Declaring its change signal here lets
// QtDBus forward the bus signal to it, so it can be connected like any Qt signal.
class PortalSettingsInterface : public QDBusAbstractInterface {
    Q_OBJECT
public:
    static const char *const SERVICE;
    static const char *const PATH;
    static const char *const INTERFACE;

    PortalSettingsInterface(const QDBusConnection &connection, QObject *parent = nullptr);

signals:
    void SettingChanged(const QString &name_space, const QString &key, const QDBusVariant &value);
};
