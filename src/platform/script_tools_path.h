#pragma once

#include <QString>

// Where the platform keeps the tool that runs (`osascript`) or compiles (`osacompile`)
// a script.
QString default_script_tool_path(const QString &tool_name);
