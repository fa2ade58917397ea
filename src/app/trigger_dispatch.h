#pragma once

#include "app/dispatch_table.h"
#include "app/feedback_reply.h"
#include "app/script_outcome_relay.h"
#include "utils/applescript.h"
#include "utils/config.h"
#include "utils/thread_count.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

// Anything that can wait for a MIDI learn capture. Read from MIDI delivery threads.
class LearnTarget {
public:
    virtual ~LearnTarget() = default;
    virtual bool is_learning() const = 0;
};

// One open editor and the record it edits (none for a new mapping).
struct OpenDialog {
    LearnTarget *dialog = nullptr;
    std::optional<std::uint64_t> record_identity;
};

// The controller's dispatch state: what an incoming MIDI message runs. The
// application controller derives from this and takes it over unchanged.
class TriggerDispatch : public QObject {
    Q_OBJECT
public:
    using ValueKey = std::pair<int, std::uint64_t>;

    explicit TriggerDispatch(QObject *parent = nullptr);
    // Waits for running value workers: they use this object until their last value is run.
    ~TriggerDispatch() override;

    // Called on MIDI delivery threads, possibly several at once.
    void handle_midi_input(int status, int note, int velocity, const QString &timestamp,
                           const QString &device_name);

    // Quitting: pending Control Change values are dropped and nothing runs any more.
    // Then waits up to `limit` for the value workers; false when some still run.
    bool stop_dispatch(std::chrono::milliseconds limit);

    // Rebuilds what the dispatch matches against from `mappings`. Call it, holding
    // _dispatch_lock, after every change of the list or of a record in it.
    void mappings_changed();

    // A run by hand (▶) of a mapping that lights its pad refreshes the light of its own
    // device, note or controller and channel (channel 1 when it listens to all); none
    // when the mapping names no device.
    ScriptResultHandler manual_reply(const Mapping &mapping) const;
    // A handler that reports the run's end as script_finished, then hands the result to
    // `then` (a pad's light, say).
    ScriptResultHandler reporting(std::uint64_t mapping, ScriptResultHandler then = {}) const;

    // Where scripts go; tests replace these to count and hold runs. `mapping` is the
    // identity of the record whose script runs, which bounds its runs in flight;
    // `on_result`, set for mappings that light their pad, gets the run's result.
    std::function<void(const QString &script, std::uint64_t mapping, ScriptResultHandler on_result)> run_script_async;
    std::function<ScriptResult(const QString &script, int midi_value)> run_script_with_value;
    // Where lights go; none: nowhere. Set before messages arrive and not changed afterwards.
    FeedbackSender send_feedback;

    MappingList mappings;
    QList<OpenDialog> open_dialogs;
    std::map<ValueKey, std::optional<int>> _cc_pending;
    std::map<ValueKey, bool> _cc_locks;
    // The message that brought the pending value, for mappings that light their pad.
    std::map<ValueKey, FeedbackTarget> _feedback_targets;
    QMutex _dispatch_lock;

signals:
    void midi_received(int status, int note, int velocity, QString timestamp, QString device_name);
    void midi_learn_captured(QString trigger_type, int note, int channel, QString device_name);
    // A script of the mapping with this identity ended; `text` is its error when it failed.
    // Emitted on the thread that ran the script: receivers connect with a queued connection.
    void script_finished(quint64 mapping, bool success, QString text);

private:
    void _dispatch(int status, int note, int velocity, const QString &device_name);
    // `add`: the value is an encoder's step, added to the steps still waiting.
    void _pass_value(const DispatchEntry &entry, int number, int value, bool add, const FeedbackTarget &target);
    void _value_worker(ValueKey key, QString script, bool feedback);
    ScriptResultHandler _reply(const DispatchEntry &entry, FeedbackTarget target) const;

    std::shared_ptr<ScriptOutcomeRelay> _outcomes = std::make_shared<ScriptOutcomeRelay>(this);
    std::atomic<bool> _stopped{false};
    std::shared_ptr<PrintedOnce> _feedback_notes = std::make_shared<PrintedOnce>();
    DispatchTable _table;
    std::shared_ptr<ThreadCount> _value_workers = std::make_shared<ThreadCount>();
};
