#pragma once

#include <QString>

// Where a program living in `program_dir` finds the tool `tool_name`: beside itself in
// the build tree, in its private libexec folder once installed. When neither exists the
// path beside the program is given, so that the failure names a sensible place.
QString script_tool_path_for(const QString &program_dir, const QString &tool_name);
