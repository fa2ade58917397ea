/*
 * Turns a relative name into a full path: the installed place wins if something exists there,
 * otherwise /b/bin with assets/x.svg gives /b/assets/x.svg.
 */
#include "app/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString resource_path_for(const QString &program_dir, const QString &relative_path)
{
    const QDir dir(program_dir);
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(KORVANE_DATA_FROM_BIN "/") + relative_path));
    if (QFileInfo::exists(installed))
        return installed;
    return QDir::cleanPath(dir.filePath(QStringLiteral("../") + relative_path));
}

QString resource_path(const QString &relative_path)
{
    return resource_path_for(QCoreApplication::applicationDirPath(), relative_path);
}
