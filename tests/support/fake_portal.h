#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

// The desktop portal's settings service, answering the colour-scheme setting. It
// serves from a thread of its own, so the program under test may call it blocking
// from the main thread.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakePortal(const QString &bus_address);
    ~FakePortal() override;

    // Claims the portal's name on the bus; false when that failed.
    bool start();
    void stop();

    // The value Read answers with; `nested` wraps it in one more variant, as real
    // portals do.
    void set_color_scheme(unsigned int value, bool nested = true);
    void emit_setting_changed(const QString &name_space, const QString &key, unsigned int value);

public slots:
    QDBusVariant Read(const QString &name_space, const QString &key);

private:
    QDBusConnection connection_;
    QThread thread_;
    std::atomic<unsigned int> value_{0};
    std::atomic<bool> nested_{true};
};
