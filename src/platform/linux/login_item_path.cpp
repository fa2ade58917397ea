#include "platform/application_id.h"
#include "platform/login_item.h"

#include <QDir>

namespace {

// A desktop entry's Exec key quotes an argument with reserved characters in double
// quotes, escaping `"`, `` ` ``, `$` and `\`; the key's own string escaping then doubles
// every backslash and writes control characters as `\n`, `\t`, `\r`; a literal `%` is
// written `%%`.
QString exec_argument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needs_quotes = argument.isEmpty();
    for (const QChar c : argument)
        needs_quotes = needs_quotes || reserved.contains(c);
    QString escaped;
    for (const QChar c : argument) {
        if (needs_quotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            escaped += u'\\';
        escaped += c;
    }
    if (needs_quotes)
        escaped = u'"' + escaped + u'"';
    return escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
        .replace(QStringLiteral("\n"), QStringLiteral("\\n"))
        .replace(QStringLiteral("\t"), QStringLiteral("\\t"))
        .replace(QStringLiteral("\r"), QStringLiteral("\\r"))
        .replace(QStringLiteral("%"), QStringLiteral("%%"));
}

} // namespace

QString login_item_path()
{
    // The XDG base directory rules: a relative XDG_CONFIG_HOME is invalid and ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/autostart/") + QLatin1String(APPLICATION_ID)
                           + QStringLiteral(".desktop"));
}

QByteArray login_item_contents(const QString &program_path)
{
    const QString exec = exec_argument(program_path) + QStringLiteral(" --background");
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Korvane\n"
                          "Comment=Run scripts from MIDI keyboards, pads and faders\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec, QLatin1String(APPLICATION_ID))
        .toUtf8();
}
