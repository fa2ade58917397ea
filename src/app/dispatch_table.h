#pragma once

#include "utils/config.h"
#include "utils/controller_options.h"
#include "utils/midi_message.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One mapping as the dispatch reads it: every field the matching needs, as a plain value.
// A record whose fields have the wrong JSON types compiles to an entry that never matches.
struct DispatchEntry {
    std::uint64_t identity = 0;
    TriggerKind kind = TriggerKind::None;
    int trigger = -1;
    // Empty when the mapping listens to every device.
    QString device;
    // 0: every channel; 1 to 16: that channel only; -1: a stored channel that never matches.
    int channel = 0;
    int cc_min = 0;
    int cc_max = 127;
    bool pass_value = false;
    bool feedback = false;
    RelativeMode relative = RelativeMode::Absolute;
    bool pass_velocity = false;
    QString script;

    bool matches_device(const QString &device_name) const { return device.isEmpty() || device == device_name; }
    bool matches_channel(int message_channel) const { return channel == 0 || channel == message_channel; }
    // An encoder's steps are not values: the range does not apply to them.
    bool matches_value(TriggerKind message_kind, int value) const
    {
        return message_kind != TriggerKind::ControlChange || relative != RelativeMode::Absolute
            || (cc_min <= value && value <= cc_max);
    }
    // The message's value goes to the script, one run at a time: a controller's value or
    // step, a Note On's velocity.
    bool passes_value(TriggerKind message_kind) const
    {
        if (message_kind == TriggerKind::ControlChange)
            return pass_value || relative != RelativeMode::Absolute;
        return message_kind == TriggerKind::NoteOn && pass_velocity;
    }
};

// The mapping list compiled for matching: entries in list order, and for every kind and
// data byte the positions of the entries that listen to it, so that a message looks only
// at its own candidates. Rebuilt whole whenever the list changes.
class DispatchTable {
public:
    void compile(const MappingList &mappings);

    // Positions in entries(), in list order, of the mappings of this kind and trigger.
    const std::vector<std::uint32_t> &candidates(TriggerKind kind, int trigger) const;
    const std::vector<DispatchEntry> &entries() const { return _entries; }

    static DispatchEntry compile_entry(const Mapping &mapping);

private:
    static constexpr int TRIGGERS = 128;
    std::vector<DispatchEntry> _entries;
    std::array<std::vector<std::uint32_t>, TRIGGER_KIND_COUNT * TRIGGERS> _buckets;
    std::vector<std::uint32_t> _none;
};
