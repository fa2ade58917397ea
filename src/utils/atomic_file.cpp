#include "utils/atomic_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString system_message(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

// Loops over short writes: QSaveFile takes a short write followed by an error
// (a full disk) for success and commits a truncated file.
bool write_all(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool write_file_atomically(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QByteArray target_name = QFile::encodeName(target);
    QByteArray temp_name = target_name + ".XXXXXX";

    // mkstemp makes the file readable by its owner only; an existing file keeps its mode.
    const int fd = ::mkstemp(temp_name.data());
    if (fd < 0) {
        *error = system_message(errno);
        return false;
    }
    struct stat old_file {};
    bool ok = (::stat(target_name.constData(), &old_file) != 0 || ::fchmod(fd, old_file.st_mode & 07777) == 0)
        && write_all(fd, bytes) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temp_name.constData(), target_name.constData()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp_name.constData());
        *error = system_message(failure);
    }
    return ok;
}
