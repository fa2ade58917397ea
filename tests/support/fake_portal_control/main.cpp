// fake_portal_control BUS_ADDRESS
// The desktop portal's settings service in a process of its own, so that the program under
// test meets the portal's D-Bus types only through the bus, as it does in a real session.
// Reads one command a line from standard input and answers each with "ok" (or "failed"):
//   serve | leave | value N NESTED | delay MS | emit NAMESPACE KEY N
#include "support/fake_portal.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

bool run(FakePortal &portal, const QStringList &words)
{
    const QString command = words.value(0);
    if (command == QLatin1String("serve"))
        return portal.start();
    if (command == QLatin1String("leave")) {
        portal.stop();
        return true;
    }
    if (command == QLatin1String("value") && words.size() == 3) {
        portal.set_color_scheme(words.at(1).toUInt(), words.at(2) == QLatin1String("1"));
        return true;
    }
    if (command == QLatin1String("delay") && words.size() == 2) {
        portal.set_read_delay(words.at(1).toInt());
        return true;
    }
    if (command == QLatin1String("emit") && words.size() == 4) {
        portal.emit_setting_changed(words.at(1), words.at(2), words.at(3).toUInt());
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    FakePortal portal(QString::fromLocal8Bit(argv[1]));
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::cout << (run(portal, words) ? "ok" : "failed") << std::endl;
    }
    return 0;
}
