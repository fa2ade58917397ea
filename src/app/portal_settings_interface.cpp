/*
 * Binds a QtDBus interface object to the desktop portal's settings, with the bus names fixed here
 * and the connection chosen by the caller.
 */
#include "app/portal_settings_interface.h"

const char *const PortalSettingsInterface::SERVICE = "org.freedesktop.portal.Desktop";
const char *const PortalSettingsInterface::PATH = "/org/freedesktop/portal/desktop";
const char *const PortalSettingsInterface::INTERFACE = "org.freedesktop.portal.Settings";

PortalSettingsInterface::PortalSettingsInterface(const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH), INTERFACE,
                             connection, parent)
{
}
