#pragma once

#include "utils/applescript.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

// Syntax-check results by script text. A script's syntax does not change while the program
// runs, so a redraw or an editor that meets a script again never checks it twice. Shared by
// the main thread and the checking threads.
class SyntaxCheckCache {
public:
    std::optional<ScriptResult> find(const QString &script) const;
    void store(const QString &script, const ScriptResult &result);
    // Another checker may answer differently.
    void clear();

private:
    mutable QMutex mutex_;
    QHash<QString, ScriptResult> results_;
};
