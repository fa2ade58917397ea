/*
 * Takes script tools from /usr/bin and offers no warm runner.
 */
#include "platform/script_tools_path.h"

QString default_script_tool_path(const QString &tool_name)
{
    return QStringLiteral("/usr/bin/") + tool_name;
}

QString warm_runner_path()
{
    return QString();
}
