/*
 * Reduces a script's outcome to one line for display, with a fixed phrase standing in for a blank
 * error.
 */
#include "ui/last_run.h"

#include <QStringList>

LastRun last_run_from(bool success, const QString &text)
{
    if (success)
        return {};
    // Trimming first drops leading blank lines: "\n\nsyntax error\nat 5" gives "syntax error".
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    QString first = lines.value(0).trimmed();
    if (first.isEmpty())
        first = QStringLiteral("The script gave no error message");
    return {false, first};
}

QString last_run_text(const LastRun &run)
{
    return run.ok ? QStringLiteral("Last run OK") : QStringLiteral("Last run failed: %1").arg(run.error_line);
}
