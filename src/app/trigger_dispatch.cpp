/*
 * Matches incoming MIDI messages against the compiled mapping table and starts the scripts of the
 * entries that fit, unless an open dialog is learning and takes the message. A script without a
 * value is started through run_script_async; one with a value goes through _pass_value to a worker
 * thread for its key, which runs the waiting values one after another. Delivery threads and
 * workers share the table, the dialogs and the per-key maps under _dispatch_lock. Once _stopped is
 * set, messages start nothing and workers take no further value.
 */
#include "app/trigger_dispatch.h"

#include "utils/console.h"
#include "utils/midi_message.h"

#include <QMutexLocker>

#include <system_error>
#include <thread>

TriggerDispatch::TriggerDispatch(QObject *parent)
    : QObject(parent)
    , run_script_async([](const QString &script, std::uint64_t mapping, ScriptResultHandler on_result) {
        run_applescript_async(script, std::nullopt, mapping, std::move(on_result));
    })
    , run_script_with_value([](const QString &script, int midi_value) {
        return run_applescript_in_turn(script, midi_value);
    })
{
}

TriggerDispatch::~TriggerDispatch()
{
    // Handlers handed out by reporting() share ownership of the relay and may outlive this object,
    // so the relay is released before the wait.
    _outcomes->release();
    _value_workers->wait_for_none();
}

bool TriggerDispatch::stop_dispatch(std::chrono::milliseconds limit)
{
    {
        // Set under the lock, so a worker has either taken its value already, and finishes that
        // run, or sees the stop and ends. The wait comes after unlocking because a worker needs
        // the lock to end.
        QMutexLocker lock(&_dispatch_lock);
        _stopped = true;
        _cc_pending.clear();
    }
    return _value_workers->wait_for_none(limit);
}

void TriggerDispatch::mappings_changed()
{
    _table.compile(mappings);
}

void TriggerDispatch::handle_midi_input(int status, int note, int velocity, const QString &timestamp,
                                        const QString &device_name)
{
    // Scripts start before the Live Monitor hears of the message: waking the window's thread
    // first would let it take the processor from the trigger.
    _dispatch(status, note, velocity, device_name);
    // Sent with the lock released, and also for messages that matched nothing, were learned or
    // came after the stop.
    emit midi_received(status, note, velocity, timestamp, device_name);
}

void TriggerDispatch::_dispatch(int status, int note, int velocity, const QString &device_name)
{
    const TriggerKind kind = classify_kind(status, velocity);
    const int channel = message_channel(status);

    QMutexLocker lock(&_dispatch_lock);
    if (_stopped)
        return;
    // A learning dialog keeps the message from the mappings, even one of no trigger kind, which is
    // swallowed without being captured.
    for (const OpenDialog &open : open_dialogs) {
        if (open.dialog && open.dialog->is_learning()) {
            if (kind != TriggerKind::None)
                emit midi_learn_captured(trigger_kind_text(kind), note, channel, device_name);
            return;
        }
    }

    const std::vector<DispatchEntry> &entries = _table.entries();
    for (const std::uint32_t position : _table.candidates(kind, note)) {
        const DispatchEntry &entry = entries[position];
        if (!entry.matches_device(device_name) || !entry.matches_channel(channel)
            || !entry.matches_value(kind, velocity))
            continue;
        const FeedbackTarget target =
            entry.feedback ? FeedbackReply::target_for(device_name, status, note) : FeedbackTarget{};
        if (!entry.passes_value(kind)) {
            run_script_async(entry.script, entry.identity, reporting(entry.identity, _reply(entry, target)));
        } else if (entry.relative != RelativeMode::Absolute && kind == TriggerKind::ControlChange) {
            if (const int step = relative_step(entry.relative, velocity))
                _pass_value(entry, note, step, true, target);
        } else {
            _pass_value(entry, note, velocity, false, target);
        }
    }
}

ScriptResultHandler TriggerDispatch::manual_reply(const Mapping &mapping) const
{
    const DispatchEntry entry = DispatchTable::compile_entry(mapping);
    const QString device = record_text(mapping.record, "device");
    int status = 0;
    if (entry.kind == TriggerKind::NoteOn || entry.kind == TriggerKind::NoteOff)
        status = 0x90;
    else if (entry.kind == TriggerKind::ControlChange)
        status = 0xB0;
    if (!status || device.isEmpty() || entry.channel < 0)
        return {};
    // Channels count from 1 in a mapping and from 0 in a status byte: a controller on channel 3
    // gives 0xB0 | 2 = 0xB2.
    const int channel_bits = entry.channel > 0 ? entry.channel - 1 : 0;
    return _reply(entry, FeedbackReply::target_for(device, status | channel_bits, entry.trigger));
}

ScriptResultHandler TriggerDispatch::reporting(std::uint64_t mapping, ScriptResultHandler then) const
{
    return [outcomes = _outcomes, mapping, then = std::move(then)](const ScriptResult &result) {
        outcomes->report(mapping, result);
        if (then)
            then(result);
    };
}

ScriptResultHandler TriggerDispatch::_reply(const DispatchEntry &entry, FeedbackTarget target) const
{
    if (!entry.feedback || !send_feedback)
        return {};
    return FeedbackReply(send_feedback, _feedback_notes, std::move(target), entry.identity);
}

// Runs under _dispatch_lock.
void TriggerDispatch::_pass_value(const DispatchEntry &entry, int number, int value, bool add,
                                  const FeedbackTarget &target)
{
    const ValueKey key{number, entry.identity};
    // With a run going on, absolute values 40, 55, 90 leave only 90 waiting, while steps +1, +1,
    // -1 leave +1.
    std::optional<int> &pending = _cc_pending[key];
    // Steps that arrive while a run goes on are summed: a fast turn is one run, never lost steps.
    pending = add && pending ? *pending + value : value;
    // Steps that cancel out, such as +1 and then -1, leave nothing to run.
    if (add && *pending == 0) {
        pending.reset();
        return;
    }
    if (entry.feedback)
        _feedback_targets[key] = target;
    // One worker per key at most: it fetches the pending value itself when its current run ends.
    bool &busy = _cc_locks[key];
    if (busy)
        return;
    busy = true;
    // A text of its own for the worker, not one shared with the table (see run_applescript_async).
    const QString script(entry.script.constData(), entry.script.size());
    // Counted before the thread exists, so a wait for none cannot miss a worker about to start.
    // The thread holds its own share of the counter, since this object may be gone by the time
    // finished() returns.
    _value_workers->started();
    try {
        std::thread([this, key, script, feedback = entry.feedback, workers = _value_workers] {
            _value_worker(key, script, feedback);
            workers->finished();
        }).detach();
    } catch (const std::system_error &error) {
        // The value stays pending; the next message for this key tries again.
        busy = false;
        _value_workers->finished();
        print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void TriggerDispatch::_value_worker(ValueKey key, QString script, bool feedback)
{
    for (;;) {
        int value = 0;
        ScriptResultHandler reply;
        {
            QMutexLocker lock(&_dispatch_lock);
            std::optional<int> &pending = _cc_pending[key];
            // Looking for a value and giving up the key happen under one lock: a message either
            // leaves its value before this look or finds the key free and starts a new worker.
            if (!pending || _stopped) {
                _cc_locks[key] = false;
                return;
            }
            value = *pending;
            pending.reset();
            ScriptResultHandler light;
            if (feedback && send_feedback)
                light = FeedbackReply(send_feedback, _feedback_notes, _feedback_targets[key], key.second);
            reply = reporting(key.second, std::move(light));
        }
        // The script runs without the lock, so messages can replace or add to the pending value
        // meanwhile. A failed run is printed and the loop goes on to the next value.
        try {
            reply(run_script_with_value(script, value));
        } catch (const std::exception &error) {
            print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(QString::fromLocal8Bit(error.what())));
        }
    }
}
