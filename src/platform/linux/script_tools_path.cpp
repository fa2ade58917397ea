/*
 * Looks for a tool on disk in two places relative to a program's folder. The default lookup takes
 * that folder from the running executable, and the warm runner is found through the same lookup.
 */
#include "platform/script_tools_path.h"

#include "platform/linux/script_tools_layout.h"

#include <QDir>
#include <QFileInfo>

QString script_tool_path_for(const QString &program_dir, const QString &tool_name)
{
    const QString beside = QDir(program_dir).filePath(tool_name);
    if (QFileInfo::exists(beside))
        return beside;
    // cleanPath folds any ".." steps the macro brings in, so the path tested and returned is in
    // its shortest form.
    const QString installed =
        QDir::cleanPath(program_dir + QStringLiteral("/" KORVANE_LIBEXEC_FROM_BIN "/") + tool_name);
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}

// /proc/self/exe works before any QCoreApplication exists.
QString default_script_tool_path(const QString &tool_name)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return script_tool_path_for(QFileInfo(program).absolutePath(), tool_name);
}

QString warm_runner_path()
{
    // An empty result also covers a file that exists but may not be executed.
    const QString path = default_script_tool_path(QStringLiteral("korvane-script-runner"));
    return QFileInfo(path).isExecutable() ? path : QString();
}
