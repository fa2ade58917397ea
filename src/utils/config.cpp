#include "utils/config.h"

#include "utils/atomic_file.h"
#include "utils/console.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <limits>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// A profile is a few kilobytes; anything far larger is not one of ours and would only
// eat memory while parsing.
constexpr qint64 MAX_PROFILE_BYTES = 64 * 1024 * 1024;
// Deep nesting cannot come from the editor and would overflow the stack when written.
constexpr int MAX_NESTING = 256;

QString describe(const std::exception &error)
{
    // nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
    QString text = QString::fromUtf8(error.what());
    if (text.startsWith(QLatin1String("[json.exception."))) {
        const int end = text.indexOf(QLatin1String("] "));
        if (end >= 0)
            text = text.mid(end + 2);
    }
    return text;
}

Json read_profile_file(const QString &path)
{
    if (QFileInfo(path).isDir())
        throw std::runtime_error("the profile path is a folder");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    if (file.size() > MAX_PROFILE_BYTES)
        throw std::runtime_error("the file is too large (" + std::to_string(file.size()) + " bytes)");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
    const auto limit_depth = [](int depth, Json::parse_event_t, Json &) {
        if (depth > MAX_NESTING)
            throw std::runtime_error("values nested more than " + std::to_string(MAX_NESTING) + " levels deep");
        return true;
    };
    Json profile = Json::parse(bytes.constBegin(), bytes.constEnd(), limit_depth);
    if (!profile.is_object())
        throw std::runtime_error("the file does not hold a JSON object");
    return profile;
}

bool same_content(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.size() == content.size() && file.open(QIODevice::ReadOnly) && file.readAll() == content;
}

// Keeps what the user wrote before the next save replaces it. Returns the copy's path,
// or empty text when no copy could be made. A copy already made of the same bytes is
// reused, so a profile that stays broken does not pile up copies at every start.
QString keep_broken_copy(const QString &path)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + QStringLiteral(".broken-");

    QFile original(path);
    if (original.size() <= MAX_PROFILE_BYTES && original.open(QIODevice::ReadOnly)) {
        const QByteArray content = original.readAll();
        const QStringList earlier = dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &name : earlier) {
            if (same_content(dir.filePath(name), content))
                return dir.filePath(name);
        }
    }

    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = dir.filePath(prefix + stamp);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = dir.filePath(prefix + stamp + QLatin1Char('-') + QString::number(n));
    if (QFile::copy(path, copy))
        return copy;
    // A file we may not read can still be linked; the save's rename then leaves it whole.
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()) == 0)
        return copy;
    return QString();
}

void report_load_error(const QString &path, const QString &error)
{
    const QString copy = keep_broken_copy(path);
    const QString kept = copy.isEmpty() ? QStringLiteral("no copy of the file could be kept")
                                        : QStringLiteral("the file was kept as %1").arg(copy);
    print_line(QStringLiteral("[Config] Error loading profile: %1 (%2)").arg(error, kept));
}

} // namespace

QString PROFILE_PATH()
{
    return QDir::homePath() + QStringLiteral("/.midi_app_profile.json");
}

Json default_profile()
{
    return Json{{"last_device", ""}, {"mappings", Json::array()}};
}

Json load_profile()
{
    const QString path = PROFILE_PATH();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return default_profile();
    Json profile;
    try {
        profile = read_profile_file(path);
    } catch (const std::exception &error) {
        report_load_error(path, describe(error));
        return default_profile();
    }
    // The rest of the profile is still good; the copy keeps the list the program cannot use.
    const auto mappings = profile.find("mappings");
    if (mappings != profile.end() && !mappings->is_array())
        report_load_error(path, QStringLiteral("\"mappings\" is not a list, so no mapping can be used"));
    return profile;
}

bool save_profile(const Json &profile)
{
    std::string text;
    try {
        text = profile.dump(4, ' ', true, Json::error_handler_t::replace);
    } catch (const std::exception &error) {
        print_line(QStringLiteral("[Config] Error saving profile: %1").arg(describe(error)));
        return false;
    }
    QString error;
    if (!write_file_atomically(PROFILE_PATH(), QByteArray::fromStdString(text), &error)) {
        print_line(QStringLiteral("[Config] Error saving profile: %1").arg(error));
        return false;
    }
    return true;
}

std::uint64_t new_record_identity()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Mapping make_mapping(Json record)
{
    return Mapping{new_record_identity(), std::move(record)};
}

MappingList mappings_from_profile(const Json &profile)
{
    MappingList list;
    if (!profile.is_object())
        return list;
    const auto mappings = profile.find("mappings");
    if (mappings == profile.end() || !mappings->is_array())
        return list;
    list.reserve(mappings->size());
    for (const Json &record : *mappings)
        list.push_back(make_mapping(record));
    return list;
}

Json mappings_to_json(const MappingList &mappings)
{
    Json list = Json::array();
    for (const Mapping &mapping : mappings)
        list.push_back(mapping.record);
    return list;
}

QString record_text(const Json &record, const char *key, const QString &fallback)
{
    return record_text(record, std::string(key), fallback);
}

std::optional<int> record_int(const Json &record, const char *key)
{
    return record_int(record, std::string(key));
}

bool record_bool(const Json &record, const char *key, bool fallback)
{
    return record_bool(record, std::string(key), fallback);
}

QString record_text(const Json &record, const std::string &key, const QString &fallback)
{
    if (!record.is_object())
        return fallback;
    const auto value = record.find(key);
    if (value == record.end() || !value->is_string())
        return fallback;
    return QString::fromStdString(value->get_ref<const std::string &>());
}

std::optional<int> record_int(const Json &record, const std::string &key)
{
    if (!record.is_object())
        return std::nullopt;
    const auto value = record.find(key);
    if (value == record.end())
        return std::nullopt;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

bool record_bool(const Json &record, const std::string &key, bool fallback)
{
    if (!record.is_object())
        return fallback;
    const auto value = record.find(key);
    if (value == record.end() || !value->is_boolean())
        return fallback;
    return value->get<bool>();
}
