#pragma once

#include <QString>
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

// The profile file in the user's home directory, fixed when the program starts.
QString PROFILE_PATH();

Json default_profile();
Json load_profile();
bool save_profile(const Json &profile);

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
