/*
 * Turns stored mapping records into plain entries and sorts their positions into buckets, so that
 * a lookup is one array index. Every mapping gets an entry, even one that cannot match, which
 * keeps positions in entries() equal to those in the mapping list. Entries of kind None go into no
 * bucket.
 */
#include "app/dispatch_table.h"

#include <string>

namespace {

const std::string KEY_TYPE = "type";
const std::string KEY_TRIGGER = "trigger";
const std::string KEY_SCRIPT = "script";
const std::string KEY_DEVICE = "device";
const std::string KEY_DEVICE_LOCKED = "device_locked";
const std::string KEY_CC_MIN = "cc_min";
const std::string KEY_CC_MAX = "cc_max";
const std::string KEY_PASS_VALUE = "pass_value";
const std::string KEY_CHANNEL = "channel";

TriggerKind stored_kind(const Json &record)
{
    const auto value = record.find(KEY_TYPE);
    if (value == record.end() || !value->is_string())
        return TriggerKind::None;
    return trigger_kind_from_text(QString::fromStdString(value->get_ref<const std::string &>()));
}

} // namespace

DispatchEntry DispatchTable::compile_entry(const Mapping &mapping)
{
    DispatchEntry entry;
    entry.identity = mapping.identity;
    const Json &record = mapping.record;
    // Returning early leaves the kind at None, so the entry keeps its identity but is never a
    // candidate.
    if (!record.is_object())
        return entry;
    const std::optional<int> trigger = record_int(record, KEY_TRIGGER);
    // Data bytes are 0 to 127; a hand-edited trigger outside that never matches.
    if (!trigger || *trigger < 0 || *trigger >= TRIGGERS)
        return entry;
    entry.kind = stored_kind(record);
    entry.trigger = *trigger;
    // A stored device name counts only while the mapping is locked to it.
    if (record_bool(record, KEY_DEVICE_LOCKED, false))
        entry.device = record_text(record, KEY_DEVICE);
    // A missing channel stays 0, every channel. One that is present but invalid becomes -1, so a
    // bad value silences the mapping instead of opening it to all channels.
    if (record.contains(KEY_CHANNEL)) {
        const std::optional<int> channel = record_int(record, KEY_CHANNEL);
        entry.channel = channel && valid_channel(*channel) ? *channel : -1;
    }
    entry.cc_min = record_int(record, KEY_CC_MIN).value_or(0);
    entry.cc_max = record_int(record, KEY_CC_MAX).value_or(127);
    entry.pass_value = record_bool(record, KEY_PASS_VALUE, false);
    const ControllerOptions options = read_controller_options(record);
    entry.feedback = options.feedback;
    // A relative mode stored with another kind of trigger is ignored.
    entry.relative = entry.kind == TriggerKind::ControlChange ? options.relative : RelativeMode::Absolute;
    entry.pass_velocity = options.pass_velocity;
    entry.script = record_text(record, KEY_SCRIPT);
    return entry;
}

void DispatchTable::compile(const MappingList &mappings)
{
    _entries.clear();
    _entries.reserve(mappings.size());
    for (auto &bucket : _buckets)
        bucket.clear();
    for (const Mapping &mapping : mappings) {
        DispatchEntry entry = compile_entry(mapping);
        // Each kind owns 128 buckets in a row: kind number 1 with trigger 60 lands in 1 * 128 + 60
        // = 188. The size before the push is the position this entry is about to get.
        if (entry.kind != TriggerKind::None)
            _buckets[static_cast<std::size_t>(static_cast<int>(entry.kind) * TRIGGERS + entry.trigger)].push_back(
                static_cast<std::uint32_t>(_entries.size()));
        _entries.push_back(std::move(entry));
    }
}

const std::vector<std::uint32_t> &DispatchTable::candidates(TriggerKind kind, int trigger) const
{
    if (kind == TriggerKind::None || trigger < 0 || trigger >= TRIGGERS)
        return _none;
    // Refers to the table's own bucket, so the next compile() changes what a caller still holds.
    return _buckets[static_cast<std::size_t>(static_cast<int>(kind) * TRIGGERS + trigger)];
}
