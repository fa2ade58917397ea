/*
 * Answers a settings read over D-Bus from an object that lives in a thread of its own. The setters
 * only store values that the next Read picks up; they run in the caller's thread, so those values
 * are atomics. A change of value sends no signal by itself: emit_setting_changed is a separate
 * step.
 */
#include "fake_portal.h"

#include <QDBusMessage>

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString INTERFACE = QStringLiteral("org.freedesktop.portal.Settings");
} // namespace

FakePortal::FakePortal(const QString &bus_address)
    : connection_(QDBusConnection::connectToBus(bus_address, QStringLiteral("fake_portal")))
{
    thread_.start();
    // Qt runs a bus call in the thread its object lives in, so this move puts Read on thread_.
    moveToThread(&thread_);
}

FakePortal::~FakePortal()
{
    stop();
    thread_.quit();
    thread_.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("fake_portal"));
}

bool FakePortal::start()
{
    // The object goes up before the name, so a client that sees the name appear finds the object
    // there.
    return connection_.registerObject(PATH, this, QDBusConnection::ExportAllSlots)
        && connection_.registerService(SERVICE);
}

void FakePortal::stop()
{
    connection_.unregisterService(SERVICE);
    connection_.unregisterObject(PATH);
}

void FakePortal::set_color_scheme(unsigned int value, bool nested)
{
    value_ = value;
    nested_ = nested;
}

void FakePortal::set_read_delay(int ms)
{
    read_delay_ms_ = ms;
}

void FakePortal::emit_setting_changed(const QString &name_space, const QString &key, unsigned int value)
{
    QDBusMessage signal = QDBusMessage::createSignal(PATH, INTERFACE, QStringLiteral("SettingChanged"));
    // The wrapper makes the third argument a D-Bus variant (signature ssv) and not a bare uint.
    signal << name_space << key << QVariant::fromValue(QDBusVariant(value));
    connection_.send(signal);
}

QDBusVariant FakePortal::Read(const QString &name_space, const QString &key)
{
    if (read_delay_ms_ > 0)
        QThread::msleep(static_cast<unsigned long>(read_delay_ms_.load()));
    if (name_space != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
        return QDBusVariant(QString());
    const QDBusVariant inner(value_.load());
    // With value 1, nested sends a variant holding a variant holding 1; otherwise a variant
    // holding 1.
    return nested_ ? QDBusVariant(QVariant::fromValue(inner)) : inner;
}
