#pragma once

#include <QString>

// Where the platform keeps the tool that runs (`osascript`) or compiles (`osacompile`)
// a script.
QString default_script_tool_path(const QString &tool_name);

// The warm runner that runs each script in a forked child instead of starting the
// script tool; empty where the platform's own tool is used.
QString warm_runner_path();
