/*
 * Keeps unsaved work between runs as one JSON file in the home folder. Saving replaces the whole
 * file or, for empty work, removes it; loading reads it back under a size limit and passes on only
 * the parts whose shape fits. Loading leaves the file where it is, so the work can be offered
 * again until a discard or an empty save removes it.
 */
#include "app/drafts.h"

#include "utils/atomic_file.h"
#include "utils/bounded_file.h"
#include "utils/console.h"

#include <QDir>
#include <QFile>

#include <exception>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drafts are a few editors' worth of text; what is far larger is not ours.
constexpr qint64 MAX_DRAFTS_BYTES = 16 * 1024 * 1024;

} // namespace

QString DRAFTS_PATH()
{
    return QDir::homePath() + QStringLiteral("/.midi_app_profile.drafts.json");
}

bool save_drafts_file(const KeptWork &work)
{
    if (work.empty()) {
        discard_drafts_file();
        return true;
    }
    const QString path = DRAFTS_PATH();
    Json content{{"drafts", work.drafts}};
    // A null list is left out of the file, and the loader then leaves the field at its null
    // default.
    if (!work.unsaved.is_null())
        content["unsaved"] = work.unsaved;
    QString error;
    // Typed scripts may hold secrets: owner-only, written through no link.
    if (!write_private_file(path, QByteArray::fromStdString(content.dump(4, ' ', true)), &error)) {
        print_line(QStringLiteral("[Controller] Could not keep the unsaved work as drafts in %1: %2").arg(path, error));
        return false;
    }
    return true;
}

KeptWork load_drafts_file()
{
    const QString path = DRAFTS_PATH();
    const FileBytes file = read_bounded_file(path, MAX_DRAFTS_BYTES, QStringLiteral("drafts"));
    KeptWork work;
    // No file is the ordinary case: empty work comes back and nothing is printed.
    if (file.missing)
        return work;
    QString error = file.error;
    if (error.isEmpty()) {
        try {
            const Json content = Json::parse(file.bytes.toStdString());
            // Valid JSON of the wrong shape is passed over without a line: {"drafts": 5} parses,
            // yet the drafts stay an empty array.
            if (content.is_object() && content.contains("drafts") && content["drafts"].is_array())
                work.drafts = content["drafts"];
            if (content.is_object() && content.contains("unsaved") && content["unsaved"].is_object()
                && content["unsaved"].contains("mappings") && content["unsaved"]["mappings"].is_array())
                work.unsaved = content["unsaved"];
        } catch (const std::exception &failure) {
            error = QString::fromUtf8(failure.what());
        }
    }
    if (!error.isEmpty())
        print_line(QStringLiteral("[Controller] Could not read the drafts in %1: %2").arg(path, error));
    return work;
}

void discard_drafts_file()
{
    // Only a file of ours: a link or a FIFO someone put there stays.
    const QByteArray name = QFile::encodeName(DRAFTS_PATH());
    struct stat status {};
    // lstat describes the link itself; stat would follow it and report the regular file behind it.
    if (::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode))
        ::unlink(name.constData());
}
