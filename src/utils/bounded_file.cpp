#include "utils/bounded_file.h"

#include <QFile>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString system_message(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace

FileBytes read_bounded_file(const QString &path, qint64 max_bytes, const QString &what)
{
    FileBytes result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int failure = errno;
        result.missing = failure == ENOENT;
        result.error = system_message(failure);
        // A file we may not read can still be kept, as a second link to it.
        struct stat status {};
        result.regular = failure == EACCES && ::stat(QFile::encodeName(path).constData(), &status) == 0
            && S_ISREG(status.st_mode);
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.error = system_message(errno);
    } else if (S_ISDIR(status.st_mode)) {
        result.error = QStringLiteral("the %1 path is a folder").arg(what);
    } else if (!S_ISREG(status.st_mode)) {
        result.error = QStringLiteral("the %1 path is not a regular file").arg(what);
    } else if (status.st_size > max_bytes) {
        result.regular = true;
        result.error = QStringLiteral("the file is too large (%1 bytes)").arg(status.st_size);
    } else {
        result.regular = true;
        // One byte past the cap tells a file that grew since fstat.
        result.bytes.resize(max_bytes + 1);
        qint64 done = 0;
        for (;;) {
            const ssize_t got = ::read(fd, result.bytes.data() + done, static_cast<size_t>(result.bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.error = system_message(errno);
                break;
            }
            done += got;
            if (got == 0 || done == result.bytes.size())
                break;
        }
        result.bytes.truncate(done);
        result.bytes.squeeze();
        if (result.error.isEmpty() && done > max_bytes)
            result.error = QStringLiteral("the file is too large (over %1 bytes)").arg(max_bytes);
    }
    ::close(fd);
    return result;
}
