/*
 * Loads, checks and saves the profile JSON in the home directory, and turns its mapping records
 * into an in-memory list and back. read_profile gathers the parsed value and any complaints into
 * one ProfileLoad, and load_profile reduces that to the profile alone. save_profile writes a whole
 * profile, while set_profile_aside clears the way when the file on disk could not be used. The
 * record_* readers at the end take single fields out of a record and give a fallback or nothing
 * when the type is wrong.
 */
#include "utils/config.h"

#include "utils/atomic_file.h"
#include "utils/bounded_file.h"
#include "utils/broken_copy.h"
#include "utils/console.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A profile is a few kilobytes; anything far larger is not one of ours and would only
// eat memory while parsing.
constexpr qint64 MAX_PROFILE_BYTES = 64 * 1024 * 1024;
// Deep nesting cannot come from the editor and would overflow the stack when written.
constexpr int MAX_NESTING = 256;

// Fills kept_copy or copy_error in load. The bytes already in memory are handed over when the read
// had no error; after a failed read a null pointer goes instead, so that a partial buffer is not
// passed off as the whole file.
void keep_copy(const QString &path, const FileBytes &file, ProfileLoad *load)
{
    if (!file.regular) {
        load->copy_error = QStringLiteral("it is not a file that could be copied");
        return;
    }
    const bool whole = file.error.isEmpty();
    load->kept_copy = keep_broken_copy(path, whole ? &file.bytes : nullptr, &load->copy_error);
}

QString kept_text(const ProfileLoad &load)
{
    return load.kept_copy.isEmpty() ? QStringLiteral("no copy could be kept: %1").arg(load.copy_error)
                                    : QStringLiteral("the file is kept as %1").arg(load.kept_copy);
}

} // namespace

QString PROFILE_PATH()
{
    // HOME is looked up on each call and nothing is cached here. The result of getpwuid lives in
    // storage the C library may reuse, so its folder is converted to a QString at once.
    QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    if (home.isEmpty()) {
        const struct passwd *user = ::getpwuid(::geteuid());
        if (user && user->pw_dir)
            home = QString::fromLocal8Bit(user->pw_dir);
    }
    if (home.isEmpty())
        return QString();
    return QDir::cleanPath(home) + QStringLiteral("/.midi_app_profile.json");
}

Json default_profile()
{
    return Json{{"last_device", ""}, {"mappings", Json::array()}};
}

ProfileLoad read_profile()
{
    ProfileLoad load;
    // The default goes in first, so each return below that finds no usable file still hands back a
    // complete profile.
    load.profile = default_profile();
    const QString path = PROFILE_PATH();
    if (path.isEmpty()) {
        load.error = QStringLiteral("no home folder is known (HOME is not set)");
        print_line(QStringLiteral("[Config] Error loading profile: %1").arg(load.error));
        return load;
    }
    // This has to come before the read, since it may put the earlier profile back at this path.
    if (finish_interrupted_rewrite(path))
        print_line(QStringLiteral("[Config] A save of %1 was cut off half-way; the profile as it was before it is back")
                       .arg(path));
    const FileBytes file = read_bounded_file(path, MAX_PROFILE_BYTES, QStringLiteral("profile"));
    // A missing file is no failure: error stays empty, so a new profile may be saved.
    if (file.missing)
        return load;
    load.error = file.error;
    if (load.error.isEmpty()) {
        try {
            Json profile = read_json_leniently(file.bytes, MAX_NESTING, &load.problems);
            // On a value that is not an object find gives end(), so the lookup is harmless before
            // the is_object test. A profile without the key is accepted and yields an empty
            // mapping list later.
            const auto mappings = profile.find("mappings");
            if (!profile.is_object())
                load.error = QStringLiteral("the file does not hold a JSON object");
            else if (mappings != profile.end() && !mappings->is_array())
                load.error = QStringLiteral("\"mappings\" is not a list, so no mapping can be used");
            else
                load.profile = std::move(profile);
        } catch (const std::exception &error) {
            load.error = QString::fromUtf8(error.what());
        }
    }
    if (!load.error.isEmpty()) {
        // The notes describe values of a profile that is not being used, so they go and error
        // alone tells what happened.
        load.problems.clear();
        keep_copy(path, file, &load);
        print_line(QStringLiteral("[Config] Error loading profile: %1 (%2)").arg(load.error, kept_text(load)));
        return load;
    }
    if (!load.problems.isEmpty()) {
        keep_copy(path, file, &load);
        for (const QString &problem : std::as_const(load.problems))
            print_line(QStringLiteral("[Config] Profile value read with a change: %1 (%2)").arg(problem, kept_text(load)));
    }
    return load;
}

Json load_profile()
{
    return read_profile().profile;
}

bool save_profile(const Json &profile, QString *error)
{
    QString reason;
    const QString path = PROFILE_PATH();
    if (path.isEmpty())
        reason = QStringLiteral("no home folder is known (HOME is not set)");
    else if (write_file_atomically(path, QByteArray::fromStdString(write_profile_json(profile)), &reason))
        return true;
    print_line(QStringLiteral("[Config] Error saving profile: %1").arg(reason));
    if (error)
        *error = reason;
    return false;
}

bool set_profile_aside(QString *copy, QString *error)
{
    const QString path = PROFILE_PATH();
    QString reason;
    const QString real = path.isEmpty() ? QString() : resolve_links(path, &reason);
    if (real.isEmpty()) {
        *error = path.isEmpty() ? QStringLiteral("no home folder is known (HOME is not set)") : reason;
        return false;
    }
    // A link leading to a file keeps leading to the new profile; a link to anything else
    // (a device, a pipe) is what gets moved aside.
    const QString target = QFileInfo(real).isFile() ? real : path;
    *copy = set_broken_file_aside(target, error);
    // An empty copy has two meanings: if nothing exists at target there was nothing to move, which
    // counts as success; if something is still there, the move failed.
    return !copy->isEmpty() || !QFileInfo::exists(target);
}

void remove_stale_profile_files()
{
    const QString path = PROFILE_PATH();
    if (!path.isEmpty())
        remove_stale_temporary_files(path);
}

std::uint64_t new_record_identity()
{
    // Counting starts at 1, so the 0 a default Mapping holds is not handed out. Relaxed order is
    // enough because the atomic add alone makes the numbers distinct and no other data hangs on
    // it.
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
    // Identities are left out, so a list saved and loaded again carries new ones.
    Json list = Json::array();
    for (const Mapping &mapping : mappings)
        list.push_back(mapping.record);
    return list;
}

QString record_text(const Json &record, const char *key, const QString &fallback)
{
    // The std::string conversion picks the other overload; passing key on unchanged would call
    // this function again without end.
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
    // The unsigned test comes first because is_number_integer is also true for unsigned values. A
    // stored 3000000000 exceeds the int maximum of 2147483647 and gives nothing rather than a
    // wrapped number. Floating-point values such as 5.0 match neither test and give nothing too.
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
