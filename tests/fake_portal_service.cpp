// Serves the desktop portal's colour-scheme setting on the session bus until it is
// killed, for showing the program in a chosen theme (scripts/screenshots.sh).
//
//     fake_portal_service dark|light
#include "support/fake_portal.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (arguments.size() != 2 || (arguments[1] != QStringLiteral("dark") && arguments[1] != QStringLiteral("light"))
        || bus.isEmpty()) {
        err << "usage: DBUS_SESSION_BUS_ADDRESS=... fake_portal_service dark|light\n";
        return 2;
    }
    // The portal's values: 1 prefers dark, 2 prefers light.
    FakePortal portal(bus);
    portal.set_color_scheme(arguments[1] == QStringLiteral("dark") ? 1 : 2);
    if (!portal.start()) {
        err << "fake_portal_service: cannot claim the portal's name on " << bus << "\n";
        return 1;
    }
    return QCoreApplication::exec();
}
