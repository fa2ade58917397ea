#include "utils/atomic_file.h"

#include "utils/rewrite_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Marks our temporary files, so that start-up can tell them from anything of the user's.
const char TEMP_MARK[] = ".korvane-save-";
constexpr int MAX_LINK_HOPS = 40;
// An in-place rewrite holds the old content in memory and keeps it in the file four
// times over until it is done; a real profile is far smaller.
constexpr qint64 MAX_IN_PLACE_BYTES = 16 * 1024 * 1024;

void (*rewrite_step_hook)(const char *step) = nullptr;

void reached(const char *step)
{
    if (rewrite_step_hook)
        rewrite_step_hook(step);
}

QString system_message(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

// With the default action a file-size limit would end the program in the middle of a
// save; ignored, the write fails with EFBIG and the save reports it. Set at every save,
// since a library or a child's set-up may have put the default back.
void ignore_file_size_signal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool write_all_at(int fd, const char *data, qint64 size, qint64 offset = 0)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t written =
            ::pwrite(fd, data + done, static_cast<size_t>(size - done), static_cast<off_t>(offset + done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += written;
    }
    return true;
}

bool read_all(int fd, qint64 size, QByteArray *out)
{
    out->resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, out->data() + done, static_cast<size_t>(size - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO;
            return false;
        }
        done += got;
    }
    return true;
}

// Root may write anything; for root a file without any write bit still counts as the
// user's wish to keep it as it is.
bool may_write(const QByteArray &name, const struct stat &status, int *failure)
{
    if (::geteuid() == 0) {
        *failure = EACCES;
        return (status.st_mode & 0222) != 0;
    }
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0)
        return true;
    *failure = errno;
    return false;
}

// Ends what an interrupted in-place rewrite left in the file open at fd, whose bytes are
// *bytes: the journal goes, and a torn content is replaced by the old one it kept. False
// when the file could not be changed; *restored tells whether the old content came back.
bool settle_journal(int fd, QByteArray *bytes, bool *restored)
{
    *restored = false;
    const std::optional<RewriteJournal> journal = RewriteJournal::find(*bytes);
    if (!journal)
        return true;
    qint64 keep = journal->new_size;
    if (!journal->holds_new(*bytes)) {
        keep = journal->old_content.size();
        if (!journal->holds_old(*bytes)) {
            if (!write_all_at(fd, journal->old_content.constData(), keep))
                return false;
            *restored = true;
        }
    }
    if (::ftruncate(fd, keep) != 0 || ::fsync(fd) != 0)
        return false;
    *bytes = *restored ? journal->old_content : bytes->left(keep);
    return true;
}

// Opens the regular file `name` for an in-place change and reads it whole; -1 with *error.
int open_for_rewrite(const QByteArray &name, QByteArray *content, QString *error)
{
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        *error = system_message(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MAX_IN_PLACE_BYTES
        || !read_all(fd, status.st_size, content)) {
        *error = !S_ISREG(status.st_mode)            ? QStringLiteral("not a regular file")
            : status.st_size > MAX_IN_PLACE_BYTES ? QStringLiteral("the file is too large to rewrite in place")
                                                   : system_message(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

// The old content stays in the file as a journal until the new content is whole, so a
// kill at any moment leaves something finish_interrupted_rewrite can read back whole.
bool write_in_place(const QByteArray &name, const QByteArray &bytes, QString *error)
{
    QByteArray old_content;
    const int fd = open_for_rewrite(name, &old_content, error);
    if (fd < 0)
        return false;
    bool restored = false;
    if (!settle_journal(fd, &old_content, &restored)) {
        *error = system_message(errno);
        ::close(fd);
        return false;
    }
    const qint64 journal_at = std::max(old_content.size(), bytes.size());
    const QByteArray tail = QByteArray(journal_at - old_content.size(), ' ') + RewriteJournal::encode(old_content, bytes);
    if (!write_all_at(fd, tail.constData(), tail.size(), old_content.size()) || ::fsync(fd) != 0) {
        *error = system_message(errno);
        // Only whitespace was added after the old content.
        const bool cut = ::ftruncate(fd, old_content.size()) == 0;
        ::close(fd);
        *error += cut ? QStringLiteral(" (the file keeps its old content)")
                      : QStringLiteral(" (the file keeps its old content, followed by blank space)");
        return false;
    }
    reached("journal kept");
    const QByteArray padded = bytes + QByteArray(journal_at - bytes.size(), ' ');
    bool ok = write_all_at(fd, padded.constData(), padded.size());
    if (ok) {
        reached("content written");
        ok = ::ftruncate(fd, bytes.size()) == 0;
    }
    if (ok) {
        reached("journal dropped");
        ok = ::fsync(fd) == 0;
    }
    if (ok) {
        ::close(fd);
        return true;
    }
    const int failure = errno;
    QByteArray now;
    struct stat status {};
    const bool put_back = ::fstat(fd, &status) == 0 && read_all(fd, status.st_size, &now)
        && settle_journal(fd, &now, &restored) && now == old_content;
    ::close(fd);
    *error = system_message(failure)
        + (put_back ? QStringLiteral(" (the file keeps its old content)")
                    : QStringLiteral(" (the old content could not be put back)"));
    return false;
}

void sync_folder(const QByteArray &file_name)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file_name)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Gives the temporary file the old file's owner, group and mode. False when the owner
// cannot be given, as for another user's file.
bool take_over_identity(int fd, const struct stat &old_file)
{
    struct stat mine {};
    if (::fstat(fd, &mine) != 0)
        return false;
    if ((mine.st_uid != old_file.st_uid || mine.st_gid != old_file.st_gid)
        && ::fchown(fd, old_file.st_uid, old_file.st_gid) != 0)
        return false;
    // After the owner: changing it clears the set-id bits.
    return ::fchmod(fd, old_file.st_mode & 07777) == 0;
}

} // namespace

QString resolve_links(const QString &path, QString *error)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops <= MAX_LINK_HOPS; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        const QByteArray name = QFile::encodeName(current);
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size()) {
            *error = length < 0 ? system_message(errno) : QStringLiteral("the link's target is too long");
            return QString();
        }
        target.truncate(length);
        const QString next = QFile::decodeName(target);
        current = QDir::cleanPath(QDir::isAbsolutePath(next) ? next : info.absolutePath() + QLatin1Char('/') + next);
    }
    *error = system_message(ELOOP);
    return QString();
}

bool write_file_atomically(const QString &path, const QByteArray &bytes, QString *error)
{
    ignore_file_size_signal();
    const QString real = resolve_links(path, error);
    if (real.isEmpty())
        return false;
    const QByteArray real_name = QFile::encodeName(real);

    struct stat old_file {};
    const bool exists = ::stat(real_name.constData(), &old_file) == 0;
    if (exists) {
        if (!S_ISREG(old_file.st_mode)) {
            *error = QStringLiteral("%1 is not a regular file").arg(real);
            return false;
        }
        int failure = 0;
        if (!may_write(real_name, old_file, &failure)) {
            *error = failure == EACCES
                ? QStringLiteral("%1 is read-only, so it was left as it is").arg(real)
                : system_message(failure);
            return false;
        }
    }

    QByteArray temp_name = real_name + TEMP_MARK + "XXXXXX";
    const int fd = ::mkostemp(temp_name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int failure = errno;
        // A folder that takes no new file may still let the file itself be rewritten.
        if (exists && failure != ENOENT && failure != ENOTDIR)
            return write_in_place(real_name, bytes, error);
        *error = system_message(failure);
        return false;
    }
    if (exists && !take_over_identity(fd, old_file)) {
        ::close(fd);
        ::unlink(temp_name.constData());
        return write_in_place(real_name, bytes, error);
    }
    bool ok = write_all_at(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temp_name.constData(), real_name.constData()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp_name.constData());
        *error = system_message(failure);
        return false;
    }
    sync_folder(real_name);
    return true;
}

bool write_private_file(const QString &path, const QByteArray &bytes, QString *error)
{
    ignore_file_size_signal();
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat old_file {};
    if (::lstat(name.constData(), &old_file) == 0 && !S_ISREG(old_file.st_mode)) {
        *error = S_ISLNK(old_file.st_mode) ? QStringLiteral("%1 is a symbolic link, so it was left as it is").arg(path)
                                           : QStringLiteral("%1 is not a regular file").arg(path);
        return false;
    }
    QByteArray temp_name = name + TEMP_MARK + "XXXXXX";
    // Made 0600 and renamed over the old file, which it replaces even if that turned into a link meanwhile.
    const int fd = ::mkostemp(temp_name.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = system_message(errno);
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && write_all_at(fd, bytes.constData(), bytes.size())
        && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temp_name.constData(), name.constData()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp_name.constData());
        *error = system_message(failure);
        return false;
    }
    sync_folder(name);
    return true;
}

bool finish_interrupted_rewrite(const QString &path)
{
    QString error;
    const QString real = resolve_links(path, &error);
    if (real.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(real);
    // Most files have no journal: only the end is read to tell.
    const int probe = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (probe < 0)
        return false;
    struct stat status {};
    const qint64 tail_size = RewriteJournal::trailer_size();
    QByteArray tail(tail_size, '\0');
    const bool marked = ::fstat(probe, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= tail_size
        && ::pread(probe, tail.data(), static_cast<size_t>(tail_size), status.st_size - tail_size) == tail_size
        && RewriteJournal::ends_with_trailer(tail);
    ::close(probe);
    if (!marked)
        return false;
    QByteArray content;
    const int fd = open_for_rewrite(name, &content, &error);
    if (fd < 0)
        return false;
    bool restored = false;
    settle_journal(fd, &content, &restored);
    ::close(fd);
    return restored;
}

void set_rewrite_step_hook(void (*hook)(const char *step))
{
    rewrite_step_hook = hook;
}

void remove_stale_temporary_files(const QString &path)
{
    QString error;
    for (const QString &file : {QFileInfo(path).absoluteFilePath(), resolve_links(path, &error)}) {
        if (file.isEmpty())
            continue;
        const QFileInfo info(file);
        const QDir folder = info.absoluteDir();
        const QString pattern = info.fileName() + QLatin1String(TEMP_MARK) + QStringLiteral("??????");
        for (const QString &name : folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
            const QByteArray stale = QFile::encodeName(folder.filePath(name));
            struct stat status {};
            if (::lstat(stale.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
                ::unlink(stale.constData());
        }
    }
}
