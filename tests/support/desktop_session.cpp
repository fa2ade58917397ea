#include "desktop_session.h"

#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace {

constexpr int START_TIMEOUT_MS = 20000;

} // namespace

DesktopSession::DesktopSession(bool with_tray_host)
{
    // -displayfd: the server picks a free display and tells its number once it takes clients.
    x_server_.setProcessChannelMode(QProcess::SeparateChannels);
    if (!_start(x_server_, QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")}))
        return;
    if (!_wait_for(
            [this] {
                x_server_.waitForReadyRead(100);
                const QByteArray number = x_server_.readAllStandardOutput().trimmed();
                if (!number.isEmpty())
                    display_ = QStringLiteral(":") + QString::fromLatin1(number);
                return !display_.isEmpty();
            },
            QStringLiteral("Xvfb")))
        return;

    // On a loaded machine openbox now and then gives up at start; a second try is enough.
    for (int attempt = 0; attempt < 2; ++attempt) {
        error_.clear();
        _stop(window_manager_);
        if (!_start(window_manager_, QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}))
            return;
        if (_wait_for(
                [this] {
                    return window_manager_.state() == QProcess::NotRunning
                        || x_tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                               .contains(QStringLiteral("window id"));
                },
                QStringLiteral("openbox"))
            && window_manager_.state() != QProcess::NotRunning)
            break;
        error_ = QStringLiteral("openbox did not come up");
    }
    if (!error_.isEmpty())
        return;

    if (!with_tray_host)
        return;
    if (!_start(tray_host_, QStringLiteral("trayer"),
                {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
                 QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")}))
        return;
    _wait_for([this] { return !x_tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--classname"), QStringLiteral("panel")}).isEmpty(); },
              QStringLiteral("trayer"));
}

DesktopSession::~DesktopSession()
{
    _stop(tray_host_);
    _stop(window_manager_);
    _stop(x_server_);
}

QProcessEnvironment DesktopSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

void DesktopSession::end_x_server()
{
    _stop(x_server_);
}

QString DesktopSession::x_tool(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(START_TIMEOUT_MS)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool DesktopSession::_start(QProcess &process, const QString &program, const QStringList &arguments)
{
    if (!display_.isEmpty())
        process.setProcessEnvironment(environment());
    if (&process != &x_server_)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(START_TIMEOUT_MS)) {
        error_ = program + QStringLiteral(" cannot start: ") + process.errorString();
        return false;
    }
    return true;
}

bool DesktopSession::_wait_for(const std::function<bool()> &ready, const QString &what)
{
    const QDeadlineTimer deadline(START_TIMEOUT_MS);
    while (!deadline.hasExpired()) {
        if (ready())
            return true;
        QThread::msleep(50);
    }
    error_ = what + QStringLiteral(" did not come up in time");
    return false;
}

void DesktopSession::_stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}
