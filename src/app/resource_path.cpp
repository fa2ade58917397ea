#include "app/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString resource_path(const QString &relative_path)
{
    const QDir program_dir(QCoreApplication::applicationDirPath());
    const QString installed = program_dir.filePath(QStringLiteral("../share/korvane/") + relative_path);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QDir::cleanPath(program_dir.filePath(QStringLiteral("../") + relative_path));
}
