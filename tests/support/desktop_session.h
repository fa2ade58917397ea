#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

// A desktop of its own for tests that need the real pieces: an Xvfb server, the
// openbox window manager and, when asked for, Debian's trayer as the tray host. All are
// ended with the object. ok() is false (and error() says why) when one cannot start.
class DesktopSession {
public:
    explicit DesktopSession(bool with_tray_host);
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QString display() const { return display_; }
    // DISPLAY set, the session bus address removed, everything else as this process has it.
    QProcessEnvironment environment() const;

    // Ends the X server, as a crash or a logout does; every client loses its connection.
    void end_x_server();
    // Runs an X tool (xdotool, xwininfo) on this display; its standard output, trimmed.
    QString x_tool(const QString &program, const QStringList &arguments) const;

private:
    bool _start(QProcess &process, const QString &program, const QStringList &arguments);
    bool _wait_for(const std::function<bool()> &ready, const QString &what);
    void _stop(QProcess &process);

    QString display_;
    QString error_;
    QProcess x_server_;
    QProcess window_manager_;
    QProcess tray_host_;
};
