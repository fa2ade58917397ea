#pragma once

#include "environment_override.h"
#include "private_session_bus.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// A KWin of our own (KDE Plasma's compositor) drawing to no screen, with a session bus and a
// runtime folder of its own. display() is empty when it could not start; error() then says why.
class HeadlessKWin {
public:
    HeadlessKWin();
    ~HeadlessKWin();
    HeadlessKWin(const HeadlessKWin &) = delete;
    HeadlessKWin &operator=(const HeadlessKWin &) = delete;

    QString display() const { return display_; }
    QString error() const { return error_; }
    // Points WAYLAND_DISPLAY, XDG_RUNTIME_DIR and the session bus at this KWin, names the desktop
    // KDE and hides any X display, for the life of the object.
    void enter();

private:
    QTemporaryDir dir_;
    std::unique_ptr<PrivateSessionBus> bus_;
    QProcess kwin_;
    QString display_;
    QString error_;
    std::optional<EnvironmentOverride> entered_;
};
