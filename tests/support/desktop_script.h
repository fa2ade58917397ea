#pragma once

#include <QString>

#include <utility>

// Runs a script in-process with the real desktop actions (not the dry run): its exit status
// and what it wrote to standard error; what it printed goes to `out` (trimmed) when given.
std::pair<int, QString> run_desktop_script(const QString &script, QString *out = nullptr);
