#pragma once

#include <QProcess>
#include <QString>

// A dbus-daemon of our own for the life of the object, so fake desktop services never meet
// the real ones. address() is empty when no bus could be started.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    QString address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};
