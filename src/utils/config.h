#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Keeps the file's key order, so a profile written back keeps the user's layout.
using Json = nlohmann::ordered_json;

// One mapping in memory: the record exactly as stored, plus an identity no other
// living record shares. Records read from the file or replaced by an editor get a
// new identity; records changed in place (padlock, device choice) keep theirs.
struct Mapping {
    std::uint64_t identity = 0;
    Json record;
};
using MappingList = std::vector<Mapping>;

// The profile file in the user's home directory, fixed when the program starts. HOME
// unset or empty falls back to the home folder of the user database; empty text when
// neither names one.
QString PROFILE_PATH();

// What reading the profile file gave.
struct ProfileLoad {
    // The profile to work with: the file's, or the default one when it could not be used.
    Json profile;
    // Why the file could not be used. While this is set the file must not be written over.
    QString error;
    // Values that were read otherwise than written ("where: what"); the file is usable.
    QStringList problems;
    // Where the file is kept as it was, when it had an error or problems; empty when no
    // copy could be made, with the reason in copy_error.
    QString kept_copy;
    QString copy_error;
};

Json default_profile();
ProfileLoad read_profile();
Json load_profile();
bool save_profile(const Json &profile, QString *error = nullptr);
// Moves an unusable profile file out of the way, kept as a copy, so that a new profile
// can be saved in its place. A link to it stays and gets the new profile. Returns the
// copy's path (empty when there was nothing to move), or false with *error.
bool set_profile_aside(QString *copy, QString *error);
// Removes what interrupted saves of the profile left behind.
void remove_stale_profile_files();

std::uint64_t new_record_identity();
Mapping make_mapping(Json record);
// The profile's `mappings` array as a list of records with fresh identities.
MappingList mappings_from_profile(const Json &profile);
Json mappings_to_json(const MappingList &mappings);

// Field readers with the defaults each reader assumes when a field is missing.
// Wrong JSON types read as missing, so a hand-edited record never crashes anything.
QString record_text(const Json &record, const char *key, const QString &fallback = QString());
std::optional<int> record_int(const Json &record, const char *key);
bool record_bool(const Json &record, const char *key, bool fallback);
// The same readers for callers that keep their keys: no key text is built per call.
QString record_text(const Json &record, const std::string &key, const QString &fallback = QString());
std::optional<int> record_int(const Json &record, const std::string &key);
bool record_bool(const Json &record, const std::string &key, bool fallback);
