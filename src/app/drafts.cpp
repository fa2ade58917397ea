#include "app/drafts.h"

#include "utils/atomic_file.h"
#include "utils/console.h"

#include <QDir>
#include <QFile>

#include <exception>

QString DRAFTS_PATH()
{
    return QDir::homePath() + QStringLiteral("/.midi_app_profile.drafts.json");
}

bool save_drafts_file(const Json &drafts)
{
    const QString path = DRAFTS_PATH();
    QString error;
    const QByteArray bytes = QByteArray::fromStdString(Json{{"drafts", drafts}}.dump(4, ' ', true));
    // Typed scripts may hold secrets: owner-only, also over an older file.
    if (!write_file_atomically(path, bytes, &error)
        || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
        print_line(QStringLiteral("[Controller] Could not keep the open editors as drafts in %1: %2")
                       .arg(path, error.isEmpty() ? QStringLiteral("cannot set its permissions") : error));
        return false;
    }
    return true;
}

Json load_drafts_file()
{
    QFile file(DRAFTS_PATH());
    if (!file.open(QIODevice::ReadOnly))
        return Json::array();
    try {
        const Json content = Json::parse(file.readAll().toStdString());
        if (content.is_object() && content.contains("drafts") && content["drafts"].is_array())
            return content["drafts"];
    } catch (const std::exception &error) {
        print_line(QStringLiteral("[Controller] Could not read the drafts in %1: %2")
                       .arg(DRAFTS_PATH(), QString::fromUtf8(error.what())));
    }
    return Json::array();
}

void discard_drafts_file()
{
    QFile::remove(DRAFTS_PATH());
}
