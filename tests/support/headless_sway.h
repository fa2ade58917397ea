#pragma once

#include "environment_override.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A sway of our own with no screen and no input devices, run as an unprivileged user (sway
// will not run as root) in a runtime folder of its own. display() is empty when it could not
// start; error() then says why.
class HeadlessSway {
public:
    HeadlessSway();
    ~HeadlessSway();
    HeadlessSway(const HeadlessSway &) = delete;
    HeadlessSway &operator=(const HeadlessSway &) = delete;

    QString display() const { return display_; }
    QString runtime_dir() const { return dir_.path(); }
    QString ipc_socket() const { return ipc_socket_; }
    QString error() const { return error_; }
    // Points WAYLAND_DISPLAY and XDG_RUNTIME_DIR at this sway and hides any X display, for
    // the life of the object.
    void enter();

private:
    QTemporaryDir dir_;
    QProcess sway_;
    QString display_;
    QString ipc_socket_;
    QString error_;
    std::optional<EnvironmentOverride> entered_;
};
