#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

// The desktop portal's settings service, answering the colour-scheme setting. It
// serves from a thread of its own, so a caller may block on it. Tests run it in a process
// of its own (fake_portal_control, driven by FakePortalProcess).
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
    // How long Read takes to answer, like a portal that is slow to start.
    void set_read_delay(int ms);
    void emit_setting_changed(const QString &name_space, const QString &key, unsigned int value);

public slots:
    QDBusVariant Read(const QString &name_space, const QString &key);

private:
    QDBusConnection connection_;
    QThread thread_;
    std::atomic<unsigned int> value_{0};
    std::atomic<bool> nested_{true};
    std::atomic<int> read_delay_ms_{0};
};
