#include "platform/script_tools_path.h"

#include <QDir>
#include <QFileInfo>

// Our own stand-ins are built beside the program; an installed program finds them in
// its libexec folder. /proc/self/exe works before any QCoreApplication exists.
QString default_script_tool_path(const QString &tool_name)
{
    const QString program_dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    const QString beside = QDir(program_dir).filePath(tool_name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QDir::cleanPath(program_dir + QStringLiteral("/../libexec/korvane/") + tool_name);
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}

QString warm_runner_path()
{
    const QString path = default_script_tool_path(QStringLiteral("korvane-script-runner"));
    return QFileInfo(path).isExecutable() ? path : QString();
}
