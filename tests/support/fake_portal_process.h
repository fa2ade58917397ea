#pragma once

#include <QProcess>
#include <QString>

// Runs fake_portal_control on a given bus and drives it. The portal lives in another process
// so that nothing in the test registers the portal's D-Bus types behind the watcher's back.
class FakePortalProcess {
public:
    explicit FakePortalProcess(const QString &bus_address);
    ~FakePortalProcess();
    FakePortalProcess(const FakePortalProcess &) = delete;
    FakePortalProcess &operator=(const FakePortalProcess &) = delete;

    bool running() const { return process_.state() == QProcess::Running; }

    // Claims the portal's name on the bus and answers from then on.
    bool serve();
    bool leave();
    // The value Read answers with; `nested` wraps it in one more variant, as real portals do.
    bool set_color_scheme(unsigned int value, bool nested = true);
    bool set_read_delay(int ms);
    bool emit_setting_changed(const QString &name_space, const QString &key, unsigned int value);

private:
    bool _command(const QString &line);

    QProcess process_;
};
