/*
 * Resolves a folder's path and returns it if the folder passes the ownership and mode test, or an
 * empty string on any failure.
 */
#include "utils/private_folder.h"

#include <QFile>

#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

QString private_folder(const QString &path)
{
    if (path.isEmpty())
        return QString();
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), real))
        return QString();
    struct stat folder {};
    // The mask 07777 takes in the setuid, setgid and sticky bits, so mode 01700 is refused too.
    // lstat does not follow a link put at the resolved path meanwhile.
    if (::lstat(real, &folder) != 0 || !S_ISDIR(folder.st_mode) || folder.st_uid != ::geteuid()
        || (folder.st_mode & 07777) != 0700)
        return QString();
    return QFile::decodeName(real);
}

QString private_runtime_folder(const QString &users_root)
{
    const QString from_variable = private_folder(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!from_variable.isEmpty())
        return from_variable;
    return private_folder(users_root + QLatin1Char('/') + QString::number(::geteuid()));
}
