#pragma once

#include <QString>

// How a mapping's script last ended, as the card and the Live Monitor tell it.
struct LastRun {
    bool ok = true;
    // The first line of the error: a script's error can run to many lines.
    QString error_line;
};

LastRun last_run_from(bool success, const QString &text);
// "Last run OK", or "Last run failed: {first line of the error}".
QString last_run_text(const LastRun &run);
