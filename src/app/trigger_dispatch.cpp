#include "app/trigger_dispatch.h"

#include "utils/console.h"
#include "utils/midi_message.h"

#include <QMutexLocker>

#include <string>
#include <system_error>
#include <thread>

namespace {

// The record's keys, made once: matching runs for every mapping on every message.
const std::string KEY_TYPE = "type";
const std::string KEY_TRIGGER = "trigger";
const std::string KEY_SCRIPT = "script";
const std::string KEY_DEVICE = "device";
const std::string KEY_DEVICE_LOCKED = "device_locked";
const std::string KEY_CC_MIN = "cc_min";
const std::string KEY_CC_MAX = "cc_max";
const std::string KEY_PASS_VALUE = "pass_value";
const std::string KEY_CHANNEL = "channel";

bool type_is(const Json &record, const std::string &kind)
{
    const auto value = record.find(KEY_TYPE);
    return value != record.end() && value->is_string() && value->get_ref<const std::string &>() == kind;
}

// Data bytes are 0 to 127; a hand-edited trigger outside that never matches, even a
// malformed message carrying the same byte.
bool trigger_matches(const Json &record, int note)
{
    const std::optional<int> trigger = record_int(record, KEY_TRIGGER);
    return trigger && *trigger == note && note >= 0 && note <= 127;
}

bool device_allows(const Json &record, const QString &device_name)
{
    if (!record_bool(record, KEY_DEVICE_LOCKED, false))
        return true;
    const QString device = record_text(record, KEY_DEVICE);
    return device.isEmpty() || device == device_name;
}

// No `channel` key means every channel; a stored value outside 1 to 16 never matches.
bool channel_allows(const Json &record, int channel)
{
    const auto stored = record.find(KEY_CHANNEL);
    if (stored == record.end())
        return true;
    const std::optional<int> wanted = record_int(record, KEY_CHANNEL);
    return wanted && valid_channel(*wanted) && *wanted == channel;
}

bool in_cc_range(const Json &record, int value)
{
    const int low = record_int(record, KEY_CC_MIN).value_or(0);
    const int high = record_int(record, KEY_CC_MAX).value_or(127);
    return low <= value && value <= high;
}

} // namespace

TriggerDispatch::TriggerDispatch(QObject *parent)
    : QObject(parent)
    , run_script_async([](const QString &script) { run_applescript_async(script); })
    , run_script_with_value([](const QString &script, int midi_value) { run_applescript(script, midi_value); })
{
}

TriggerDispatch::~TriggerDispatch()
{
    _value_workers->wait_for_none();
}

void TriggerDispatch::handle_midi_input(int status, int note, int velocity, const QString &timestamp,
                                        const QString &device_name)
{
    emit midi_received(status, note, velocity, timestamp, device_name);
    const QString kind = classify_message(status, velocity);
    const int channel = message_channel(status);

    QMutexLocker lock(&_dispatch_lock);
    for (const OpenDialog &open : open_dialogs) {
        if (open.dialog && open.dialog->is_learning()) {
            if (!kind.isEmpty())
                emit midi_learn_captured(kind, note, channel, device_name);
            return;
        }
    }
    if (kind.isEmpty())
        return;

    const std::string kind_text = kind.toStdString();
    const bool is_cc = kind == TRIGGER_CC;
    for (const Mapping &mapping : mappings) {
        const Json &record = mapping.record;
        if (!record.is_object() || !type_is(record, kind_text))
            continue;
        if (!trigger_matches(record, note) || !device_allows(record, device_name)
            || !channel_allows(record, channel))
            continue;
        if (is_cc && !in_cc_range(record, velocity))
            continue;
        if (is_cc && record_bool(record, KEY_PASS_VALUE, false))
            _pass_value(mapping, note, velocity);
        else
            run_script_async(record_text(record, KEY_SCRIPT));
    }
}

// Runs under _dispatch_lock.
void TriggerDispatch::_pass_value(const Mapping &mapping, int controller, int value)
{
    const ValueKey key{controller, mapping.identity};
    _cc_pending[key] = value;
    bool &busy = _cc_locks[key];
    if (busy)
        return;
    busy = true;
    const QString script = record_text(mapping.record, KEY_SCRIPT);
    _value_workers->started();
    try {
        std::thread([this, key, script, workers = _value_workers] {
            _value_worker(key, script);
            workers->finished();
        }).detach();
    } catch (const std::system_error &error) {
        // The value stays pending; the next message for this key tries again.
        busy = false;
        _value_workers->finished();
        print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void TriggerDispatch::_value_worker(ValueKey key, QString script)
{
    for (;;) {
        int value = 0;
        {
            QMutexLocker lock(&_dispatch_lock);
            std::optional<int> &pending = _cc_pending[key];
            if (!pending) {
                _cc_locks[key] = false;
                return;
            }
            value = *pending;
            pending.reset();
        }
        try {
            run_script_with_value(script, value);
        } catch (const std::exception &error) {
            print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(QString::fromLocal8Bit(error.what())));
        }
    }
}
