/*
 * Feeds raw MIDI bytes to a TriggerDispatch and checks which script runs, lights and signals come
 * out. The usual path is a fresh dispatch, a RecordingRunner that takes over its callbacks,
 * mappings parsed from JSON text, some calls of handle_midi_input, a wait until the workers are
 * idle, and a comparison of what was recorded. Plain runs are recorded on the calling thread,
 * while runs that carry a value come from worker threads, so the recorder is guarded by a mutex
 * and results are read after the wait. Further cases hold a value run at a gate to see how later
 * input is merged, and the last one delivers from several threads at once.
 */
#include "app/trigger_dispatch.h"
#include "support/line_catcher.h"
#include "utils/controller_options.h"
#include "utils/midi_message.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <map>
#include <numeric>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// A learn target whose state is fixed when it is built. The flag is atomic, so delivery threads
// may ask for it while another thread changes the list of open dialogs.
class FakeEditor : public LearnTarget {
public:
    explicit FakeEditor(bool learning) : learning_(learning) {}
    bool is_learning() const override { return learning_; }

private:
    std::atomic<bool> learning_;
};

// Stands in for the script runner: records every run; value runs can be held at a
// gate until the test opens it. Every run gives the same result, and the lights the
// dispatch sends for it are recorded as "device status number value".
class RecordingRunner {
public:
    // The callbacks capture this, so the runner has to stay where it is for as long as the
    // dispatch may call it. In the tests it is declared after the dispatch and so destroyed first,
    // which means no run may still be in progress when the test ends.
    explicit RecordingRunner(TriggerDispatch &dispatch)
    {
        // Plain runs finish on the calling thread, before handle_midi_input returns. A test that
        // expects no value run can therefore read runs() straight away.
        dispatch.run_script_async = [this](const QString &script, std::uint64_t, const ScriptResultHandler &on_result) {
            // The result is copied inside the lock and handed over outside it. The handler may
            // send a light, and send_feedback below takes the same non-recursive mutex, so calling
            // it with the lock held would deadlock.
            ScriptResult result;
            {
                std::lock_guard<std::mutex> guard(mutex_);
                runs_.append(QStringLiteral("async:") + script);
                result = result_;
            }
            // The handler can be empty, and calling an empty std::function throws.
            if (on_result)
                on_result(result);
        };
        dispatch.send_feedback = [this](const QString &device, const MidiBytes &message) {
            std::lock_guard<std::mutex> guard(mutex_);
            lights_.append(QStringLiteral("%1 %2 %3 %4").arg(device).arg(message[0]).arg(message[1]).arg(message[2]));
        };
        dispatch.run_script_with_value = [this](const QString &script, int value) {
            // The permit is given before the gate, so a test can learn that a run has begun while
            // that run is still held.
            started_.release();
            std::unique_lock<std::mutex> lock(mutex_);
            // Recorded before the wait, so a held run already shows in runs() and the list keeps
            // the order in which runs began, not the order in which they ended.
            runs_.append(QStringLiteral("value:%1:%2").arg(script).arg(value));
            // Waiting gives up the mutex, so the test can still call runs() or release(). The
            // predicate lets a run straight through when nothing is held and sends it back to
            // sleep after a spurious wakeup.
            gate_open_.wait(lock, [this] { return !held_; });
            return result_;
        };
    }

    // Applies to runs that read the result afterwards, so it has to be called before the message
    // is sent. A plain run reads it at once, a held value run when the gate opens.
    void answer(const ScriptResult &result)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        result_ = result;
    }
    QStringList lights() const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return lights_;
    }
    // The sum of the values of all value runs.
    int value_sum() const
    {
        // Takes the text after the last colon, so "value:j:-63" adds -63, and plain "async:" runs
        // add 0. The lock is taken inside runs(), which returns a copy; holding it here as well
        // would deadlock.
        int sum = 0;
        for (const QString &run : runs())
            sum += run.startsWith(QStringLiteral("value:")) ? run.section(QLatin1Char(':'), -1).toInt() : 0;
        return sum;
    }

    QStringList runs() const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return runs_;
    }
    // Stops value runs that reach the gate from now on. Call it before sending the message whose
    // run is to be held, or that run may already have passed.
    void hold()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        held_ = true;
    }
    // Wakes all waiting runs, because several workers can stand at the gate together. The gate
    // then stays open until the next hold().
    void release()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        held_ = false;
        gate_open_.notify_all();
    }
    // Takes one permit for one started value run, or returns false after the timeout. Permits add
    // up, so waiting for three runs takes three calls, and runs that began earlier still count.
    bool wait_for_value_run(int timeout_ms) { return started_.tryAcquire(1, timeout_ms); }

private:
    // Guards the gate flag, both lists and the result. It is mutable so that the const getters can
    // lock it; the semaphore does its own locking.
    mutable std::mutex mutex_;
    std::condition_variable gate_open_;
    bool held_ = false;
    QStringList runs_;
    QStringList lights_;
    // Unless a test calls answer(), runs succeed with empty text, which lights nothing even when a
    // mapping asks for feedback.
    ScriptResult result_{true, QString()};
    QSemaphore started_;
};

// Replaces the whole mapping list from the text of a JSON array. The list and the call to
// mappings_changed() share one hold of the dispatch lock, so a message on another thread cannot
// come between the new list and what is derived from it.
void set_mappings(TriggerDispatch &dispatch, const QByteArray &records)
{
    QMutexLocker lock(&dispatch._dispatch_lock);
    // The array is wrapped as {"mappings": [...]}, so the records go through the same reading of a
    // profile as a whole one, including the handling of bad entries.
    dispatch.mappings = mappings_from_profile(Json{{"mappings", Json::parse(records.toStdString())}});
    dispatch.mappings_changed();
}

// True when no entry in _cc_locks is marked as taken. It is also true while the map is empty, so
// poll it after the messages are sent; asked earlier, it says nothing about runs still to come.
bool workers_idle(TriggerDispatch &dispatch)
{
    QMutexLocker lock(&dispatch._dispatch_lock);
    for (const auto &entry : dispatch._cc_locks) {
        if (entry.second)
            return false;
    }
    return true;
}

} // namespace

// QtTest calls each private slot as a test. A slot ending in _data fills a table, and the slot of
// the same name without the ending runs once for each row, fetching its columns by name.
class TestDispatch : public QObject {
    Q_OBJECT

private slots:
    // The upper four bits of the status choose the kind and the lower four the channel, so 0x90
    // and 0x9F are the same kind on channels 1 and 16. An empty kind stands for a message that no
    // mapping can match.
    void classify_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("velocity");
        QTest::addColumn<QString>("kind");
        QTest::newRow("note on ch1") << 0x90 << 100 << TRIGGER_NOTE_ON;
        QTest::newRow("note on ch16") << 0x9F << 1 << TRIGGER_NOTE_ON;
        // A note on with velocity 0 counts as a note off, as MIDI defines it, so the velocity has
        // to be part of the decision and not just the status.
        QTest::newRow("note on velocity 0") << 0x90 << 0 << TRIGGER_NOTE_OFF;
        QTest::newRow("note off ch1") << 0x80 << 64 << TRIGGER_NOTE_OFF;
        QTest::newRow("note off ch16") << 0x8F << 0 << TRIGGER_NOTE_OFF;
        QTest::newRow("cc ch1") << 0xB0 << 0 << TRIGGER_CC;
        QTest::newRow("cc ch16") << 0xBF << 127 << TRIGGER_CC;
        QTest::newRow("aftertouch") << 0xA0 << 10 << QString();
        QTest::newRow("program change ch1") << 0xC0 << 0 << TRIGGER_PROGRAM_CHANGE;
        QTest::newRow("program change ch16") << 0xCF << 0 << TRIGGER_PROGRAM_CHANGE;
        QTest::newRow("channel pressure") << 0xD0 << 0 << QString();
        QTest::newRow("pitch bend") << 0xE0 << 64 << QString();
        QTest::newRow("system") << 0xF8 << 0 << QString();
        // Values below 0x80 have the top bit clear and are data bytes, so they get no kind even
        // when a broken stream delivers them as a status.
        QTest::newRow("data byte as status") << 0x7F << 127 << QString();
        QTest::newRow("zero") << 0 << 0 << QString();
        QTest::newRow("byte 255") << 255 << 255 << QString();
    }

    void classify()
    {
        QFETCH(int, status);
        QFETCH(int, velocity);
        QFETCH(QString, kind);
        QCOMPARE(classify_message(status, velocity), kind);
    }

    // The last column is the full list the recorder must hold, in order: "async:script" for a
    // plain run, "value:script:number" for a run given a value. An empty list means that nothing
    // may fire.
    void rule_table_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("velocity");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("runs");

        const QByteArray note_on = R"([{"type": "NOTE ON", "trigger": 36, "script": "on"}])";
        const QByteArray on_and_off = R"([{"type": "NOTE ON", "trigger": 36, "script": "on"},
                                          {"type": "NOTE OFF", "trigger": 36, "script": "off"}])";
        QTest::newRow("note on fires") << note_on << 0x90 << 36 << 100 << "A" << QStringList{"async:on"};
        QTest::newRow("channel 16 fires too") << note_on << 0x9F << 36 << 100 << "A" << QStringList{"async:on"};
        QTest::newRow("other note") << note_on << 0x90 << 37 << 100 << "A" << QStringList();
        QTest::newRow("velocity 0 is note off") << on_and_off << 0x90 << 36 << 0 << "A" << QStringList{"async:off"};
        QTest::newRow("note off status") << on_and_off << 0x8C << 36 << 64 << "A" << QStringList{"async:off"};
        // Every matching record fires, in list order, and the CC record between them is skipped
        // although its trigger number is the same.
        QTest::newRow("same trigger twice, in list order")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 36, "script": "first"}, {"type": "CC", "trigger": 36, "script": "cc"},
                              {"type": "NOTE ON", "trigger": 36, "script": "second"}])")
            << 0x90 << 36 << 1 << "A" << QStringList{"async:first", "async:second"};

        // A locked mapping compares the device name exactly, so "A " with a trailing blank is
        // another device. Without the lock the stored name does not limit anything.
        const QByteArray locked_a = R"([{"type": "NOTE ON", "trigger": 1, "script": "s", "device": "A", "device_locked": true}])";
        QTest::newRow("locked to A, from A") << locked_a << 0x90 << 1 << 9 << "A" << QStringList{"async:s"};
        QTest::newRow("locked to A, from B") << locked_a << 0x90 << 1 << 9 << "B" << QStringList();
        QTest::newRow("locked to A, from A with a suffix") << locked_a << 0x90 << 1 << 9 << "A " << QStringList();
        QTest::newRow("unlocked A, from B")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 1, "script": "s", "device": "A", "device_locked": false}])")
            << 0x90 << 1 << 9 << "B" << QStringList{"async:s"};
        // With an empty device name there is nothing to lock to, so the mapping answers to any
        // device instead of to none.
        QTest::newRow("locked to no device")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 1, "script": "s", "device": "", "device_locked": true}])")
            << 0x90 << 1 << 9 << "B" << QStringList{"async:s"};

        // Both ends of the range belong to it: 64 and 127 run, 63 does not. The status 0xB3 in the
        // second row shows that a mapping without a channel takes other channels too.
        const QByteArray range = R"([{"type": "CC", "trigger": 7, "script": "v", "cc_min": 64, "cc_max": 127, "pass_value": true}])";
        QTest::newRow("cc at range low") << range << 0xB0 << 7 << 64 << "A" << QStringList{"value:v:64"};
        QTest::newRow("cc at range high") << range << 0xB3 << 7 << 127 << "A" << QStringList{"value:v:127"};
        QTest::newRow("cc below range") << range << 0xB0 << 7 << 63 << "A" << QStringList();
        // The bounds are not swapped. No value is both at least 100 and at most 20, so 50 runs
        // nothing.
        QTest::newRow("cc inverted range")
            << QByteArray(R"([{"type": "CC", "trigger": 7, "script": "v", "cc_min": 100, "cc_max": 20}])")
            << 0xB0 << 7 << 50 << "A" << QStringList();
        QTest::newRow("cc without range or pass_value")
            << QByteArray(R"([{"type": "CC", "trigger": 7, "script": "v"}])") << 0xB0 << 7 << 0 << "A"
            << QStringList{"async:v"};
        // The text "90" is not converted. If it were, the value 5 would lie below the range and
        // nothing would run; read as missing, the range is open and the script fires.
        QTest::newRow("cc range given as text reads as missing")
            << QByteArray(R"([{"type": "CC", "trigger": 7, "script": "v", "cc_min": "90"}])") << 0xB0 << 7 << 5 << "A"
            << QStringList{"async:v"};
        // pass_value concerns controllers. A note with it still runs plainly, and has
        // pass_velocity for its own number.
        QTest::newRow("note does not pass its value")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 7, "script": "n", "pass_value": true}])") << 0x90 << 7 << 99
            << "A" << QStringList{"async:n"};
        QTest::newRow("missing script is empty text")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 7}])") << 0x90 << 7 << 1 << "A" << QStringList{"async:"};

        // Bad records are passed over one at a time, so the good one at the end still fires. Texts
        // and fractions are not rounded or converted to a trigger number, and the type is compared
        // with case.
        QTest::newRow("entries of the wrong type never fire")
            << QByteArray(R"([5, "NOTE ON", null, [36], {"type": "NOTE ON", "trigger": "36", "script": "text"},
                              {"type": "NOTE ON", "trigger": 36.5, "script": "fraction"}, {"trigger": 36, "script": "no type"},
                              {"type": "NOTE ON", "script": "no trigger"}, {"type": "note on", "trigger": 36, "script": "case"},
                              {"type": "NOTE ON", "trigger": 36, "script": "good"}])")
            << 0x90 << 36 << 100 << "A" << QStringList{"async:good"};
        // The incoming number is 200 as well, so plain equality would match. The trigger is
        // refused because it is no MIDI data byte, which ends at 127.
        QTest::newRow("out-of-range trigger never matches")
            << QByteArray(R"([{"type": "CC", "trigger": 200, "script": "x"}])") << 0xB0 << 200 << 1 << "A" << QStringList();
        QTest::newRow("no kind") << note_on << 0xE0 << 36 << 100 << "A" << QStringList();

        // Channels in a record count from 1, those in the status byte from 0: 0x99 has 9 in its
        // lower four bits and is channel 10. A record without a channel hears them all.
        const QByteArray drums_and_keys = R"([{"type": "NOTE ON", "trigger": 36, "script": "kick", "channel": 10},
                                              {"type": "NOTE ON", "trigger": 36, "script": "keys", "channel": 1},
                                              {"type": "NOTE ON", "trigger": 36, "script": "any"}])";
        QTest::newRow("channel 10 only") << drums_and_keys << 0x99 << 36 << 100 << "A" << QStringList{"async:kick", "async:any"};
        QTest::newRow("channel 1 only") << drums_and_keys << 0x90 << 36 << 100 << "A" << QStringList{"async:keys", "async:any"};
        QTest::newRow("channel 5: no channel mapping") << drums_and_keys << 0x94 << 36 << 100 << "A" << QStringList{"async:any"};
        QTest::newRow("channel on a cc with value")
            << QByteArray(R"([{"type": "CC", "trigger": 7, "script": "v", "pass_value": true, "channel": 16}])")
            << 0xBF << 7 << 42 << "A" << QStringList{"value:v:42"};
        QTest::newRow("channel on note off")
            << QByteArray(R"([{"type": "NOTE OFF", "trigger": 60, "script": "off", "channel": 2}])") << 0x81 << 60 << 0 << "A"
            << QStringList{"async:off"};
        // A channel that is present but unusable disables the mapping; it does not fall back to
        // all channels. The message is on channel 1, so the text "1" would fire if it were
        // converted.
        QTest::newRow("bad channels never match")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 1, "script": "zero", "channel": 0},
                              {"type": "NOTE ON", "trigger": 1, "script": "seventeen", "channel": 17},
                              {"type": "NOTE ON", "trigger": 1, "script": "text", "channel": "1"},
                              {"type": "NOTE ON", "trigger": 1, "script": "null", "channel": null},
                              {"type": "NOTE ON", "trigger": 1, "script": "fraction", "channel": 1.5}])")
            << 0x90 << 1 << 9 << "A" << QStringList();

        // The program number arrives in the place of the note and there is no second data byte, so
        // velocity is 0 in these rows. 0xC2 is channel 3, which the second record asks for.
        const QByteArray presets = R"([{"type": "PROGRAM CHANGE", "trigger": 5, "script": "preset 5"},
                                       {"type": "PROGRAM CHANGE", "trigger": 6, "script": "preset 6", "channel": 3},
                                       {"type": "NOTE ON", "trigger": 5, "script": "note"}])";
        QTest::newRow("program change fires") << presets << 0xC0 << 5 << 0 << "A" << QStringList{"async:preset 5"};
        QTest::newRow("program change on its channel") << presets << 0xC2 << 6 << 0 << "A" << QStringList{"async:preset 6"};
        QTest::newRow("program change, other channel") << presets << 0xC3 << 6 << 0 << "A" << QStringList();
        QTest::newRow("program change is not a note") << presets << 0x90 << 6 << 100 << "A" << QStringList();
        QTest::newRow("program change passes no value")
            << QByteArray(R"([{"type": "PROGRAM CHANGE", "trigger": 0, "script": "p", "pass_value": true}])") << 0xC0 << 0
            << 0 << "A" << QStringList{"async:p"};

        // Values above 63 are negative and stand for the byte minus 128: 127 gives -1 and 65 gives
        // -63. Byte 0 is no movement and starts no run.
        const QByteArray twos = R"([{"type": "CC", "trigger": 16, "script": "j", "relative": "twos_complement"}])";
        QTest::newRow("twos complement up") << twos << 0xB0 << 16 << 1 << "A" << QStringList{"value:j:1"};
        QTest::newRow("twos complement down") << twos << 0xB0 << 16 << 127 << "A" << QStringList{"value:j:-1"};
        QTest::newRow("twos complement fast down") << twos << 0xB0 << 16 << 65 << "A" << QStringList{"value:j:-63"};
        QTest::newRow("twos complement zero runs nothing") << twos << 0xB0 << 16 << 0 << "A" << QStringList();
        // The step is the byte minus 64, so 65 gives 1, 63 gives -1 and 64 is at rest. The range
        // would shut out 65 and pass_value would withhold the number, but a relative mapping heeds
        // neither.
        const QByteArray offset = R"([{"type": "CC", "trigger": 16, "script": "j", "relative": "binary_offset",
                                        "cc_min": 100, "cc_max": 127, "pass_value": false}])";
        QTest::newRow("binary offset up, range and pass_value ignored") << offset << 0xB0 << 16 << 65 << "A"
                                                                          << QStringList{"value:j:1"};
        QTest::newRow("binary offset down") << offset << 0xB0 << 16 << 63 << "A" << QStringList{"value:j:-1"};
        QTest::newRow("binary offset centre runs nothing") << offset << 0xB0 << 16 << 64 << "A" << QStringList();
        // The bit worth 64 is the sign and the rest the size: 67 is 64 + 3 and gives -3.
        const QByteArray sign = R"([{"type": "CC", "trigger": 16, "script": "j", "relative": "sign_magnitude"}])";
        QTest::newRow("sign magnitude up") << sign << 0xB0 << 16 << 3 << "A" << QStringList{"value:j:3"};
        QTest::newRow("sign magnitude down") << sign << 0xB0 << 16 << 67 << "A" << QStringList{"value:j:-3"};
        // An encoding that is not known leaves an ordinary controller mapping, which here has no
        // pass_value and so runs without a number.
        QTest::newRow("unknown encoding is absolute")
            << QByteArray(R"([{"type": "CC", "trigger": 16, "script": "j", "relative": "gray"}])") << 0xB0 << 16 << 127
            << "A" << QStringList{"async:j"};
        QTest::newRow("relative means nothing to a note")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 16, "script": "n", "relative": "twos_complement"}])") << 0x90
            << 16 << 127 << "A" << QStringList{"async:n"};

        // With pass_velocity the note on runs like a controller value, on a worker. A note off
        // ignores the setting and runs plainly, even with a release velocity of 40.
        const QByteArray velocity = R"([{"type": "NOTE ON", "trigger": 36, "script": "pad", "pass_velocity": true},
                                        {"type": "NOTE OFF", "trigger": 36, "script": "up", "pass_velocity": true}])";
        QTest::newRow("velocity into the script") << velocity << 0x99 << 36 << 87 << "A" << QStringList{"value:pad:87"};
        QTest::newRow("a note off passes no velocity") << velocity << 0x89 << 36 << 40 << "A" << QStringList{"async:up"};
        QTest::newRow("velocity off by default")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 36, "script": "pad"}])") << 0x90 << 36 << 87 << "A"
            << QStringList{"async:pad"};
    }

    // Each row gets its own dispatch, so no pending value or worker is carried from one row to the
    // next.
    void rule_table()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, status);
        QFETCH(int, note);
        QFETCH(int, velocity);
        QFETCH(QString, device);
        QFETCH(QStringList, runs);
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, records);
        dispatch.handle_midi_input(status, note, velocity, QStringLiteral("14:03:27"), device);
        // Rows with a value run finish on a worker thread. For the other rows this is true at
        // once, since their runs were recorded during the call above.
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        QCOMPARE(runner.runs(), runs);
    }

    // Success and text are what the runner answers and also what the signal must carry unchanged,
    // line break included. The rows cover both the plain path and the value path.
    void script_end_is_reported_with_its_mapping_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        const QByteArray note = R"([{"type": "NOTE ON", "trigger": 1, "script": "n"}])";
        const QByteArray value = R"([{"type": "CC", "trigger": 1, "script": "v", "pass_value": true}])";
        QTest::newRow("a note's run fails") << note << 0x90 << false << "line one\nline two";
        QTest::newRow("a note's run ends well") << note << 0x90 << true << "";
        QTest::newRow("a value run fails") << value << 0xB0 << false << "Error: Script timed out (10s limit)";
    }

    // Each run tells how it ended, on the thread that ran it, naming its mapping.
    void script_end_is_reported_with_its_mapping()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, status);
        QFETCH(bool, success);
        QFETCH(QString, text);
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        // Has to come before the message, because a plain run takes its answer inside
        // handle_midi_input.
        runner.answer(ScriptResult{success, text});
        set_mappings(dispatch, records);
        // The identity is noted before anything runs, so the signal can be matched to this very
        // mapping and not to its place in the list.
        const quint64 identity = dispatch.mappings.at(0).identity;
        // Queued, as the window receives it: the value run reports from its worker thread.
        QObject receiver;
        QList<std::tuple<quint64, bool, QString>> finished;
        // Since the receiver lives on the test thread, a queued connection runs the lambda there
        // whichever thread emits. That is why the list needs no lock of its own.
        connect(&dispatch, &TriggerDispatch::script_finished, &receiver,
                [&finished](quint64 mapping, bool ok, const QString &error) { finished.append({mapping, ok, error}); },
                Qt::QueuedConnection);

        dispatch.handle_midi_input(status, 1, 100, QStringLiteral("14:03:27"), QStringLiteral("Pads"));
        // Queued calls arrive while events are processed, which this macro does as it polls. A
        // plain comparison here would still find the list empty.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.at(0), std::make_tuple(identity, success, text));
    }

    // Script threads are never joined: one that ends after the dispatch is gone drops its result.
    void script_ending_after_the_dispatch_is_dropped()
    {
        // Lives outside the inner block, so the handler outlasts the dispatch that made it.
        ScriptResultHandler late;
        {
            TriggerDispatch dispatch;
            dispatch.run_script_async = [&late](const QString &, std::uint64_t, const ScriptResultHandler &on_result) {
                late = on_result;
            };
            set_mappings(dispatch, R"([{"type": "NOTE ON", "trigger": 1, "script": "n"}])");
            dispatch.handle_midi_input(0x90, 1, 100, QStringLiteral("14:03:27"), QStringLiteral("Pads"));
        }
        // Makes sure a handler was really handed out; without it the call below would throw
        // instead of testing the late end.
        QVERIFY(late);
        // Called from another thread, as a script thread would, and joined so that it ends within
        // the test. There is nothing to compare: the test passes if the call touches nothing of
        // the destroyed dispatch and returns.
        std::thread([late] { late(ScriptResult{false, QStringLiteral("gone")}); }).join();
    }

    // A pitch bend has no kind and there are no mappings, yet the signal is sent once, with the
    // bytes, time and device as they came in.
    void every_message_is_shown()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        QSignalSpy received(&dispatch, &TriggerDispatch::midi_received);
        dispatch.handle_midi_input(0xE0, 1, 2, QStringLiteral("14:03:27"), QStringLiteral("Pads"));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0], (QVariantList{0xE0, 1, 2, QStringLiteral("14:03:27"), QStringLiteral("Pads")}));
    }

    // An empty captured kind means that no capture is expected, and the channel of that row goes
    // unused. Channels are reported from 1, so 0xB5 gives 6 and 0xC9 gives 10.
    void learning_editor_captures_instead_of_firing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("velocity");
        QTest::addColumn<QString>("captured");
        QTest::addColumn<int>("channel");
        QTest::newRow("note on") << 0x90 << 100 << TRIGGER_NOTE_ON << 1;
        QTest::newRow("note off") << 0x80 << 0 << TRIGGER_NOTE_OFF << 1;
        QTest::newRow("cc") << 0xB5 << 3 << TRIGGER_CC << 6;
        QTest::newRow("program change") << 0xC9 << 0 << TRIGGER_PROGRAM_CHANGE << 10;
        QTest::newRow("pitch bend is dropped") << 0xE0 << 64 << QString() << 1;
    }

    void learning_editor_captures_instead_of_firing()
    {
        QFETCH(int, status);
        QFETCH(int, velocity);
        QFETCH(QString, captured);
        QFETCH(int, channel);
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        // Records for the note and controller rows exist on purpose: without the learning editor
        // those messages would run something, so an empty run list shows that learning held them
        // back.
        set_mappings(dispatch, R"([{"type": "NOTE ON", "trigger": 36, "script": "on"}, {"type": "NOTE OFF", "trigger": 36},
                                   {"type": "CC", "trigger": 36}])");
        FakeEditor idle(false);
        FakeEditor learning(true);
        // The learning editor stands second, so the dispatch has to look past the idle one. Both
        // are given by address and must live for as long as messages are handled.
        dispatch.open_dialogs = {OpenDialog{&idle, std::nullopt}, OpenDialog{&learning, std::nullopt}};
        QSignalSpy received(&dispatch, &TriggerDispatch::midi_received);
        QSignalSpy captures(&dispatch, &TriggerDispatch::midi_learn_captured);

        dispatch.handle_midi_input(status, 36, velocity, QStringLiteral("09:00:00"), QStringLiteral("Keys"));
        // The message is still shown while learning, even the pitch bend that is captured by
        // nobody.
        QCOMPARE(received.size(), 1);
        QCOMPARE(captures.size(), captured.isEmpty() ? 0 : 1);
        if (!captured.isEmpty())
            QCOMPARE(captures[0], (QVariantList{captured, 36, channel, QStringLiteral("Keys")}));
        QVERIFY(runner.runs().isEmpty());
    }

    // The counterpart of the learning case: an open dialog alone must not swallow input, and the
    // mapping fires with no capture reported.
    void editors_not_learning_let_mappings_fire()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, R"([{"type": "NOTE ON", "trigger": 36, "script": "on"}])");
        FakeEditor idle(false);
        dispatch.open_dialogs = {OpenDialog{&idle, std::nullopt}};
        QSignalSpy captures(&dispatch, &TriggerDispatch::midi_learn_captured);
        dispatch.handle_midi_input(0x90, 36, 1, QStringLiteral("09:00:00"), QStringLiteral("Keys"));
        QCOMPARE(captures.size(), 0);
        QCOMPARE(runner.runs(), QStringList{"async:on"});
    }

    // Sends 256 statuses with 5 data values each, 1280 messages, including numbers that are no
    // MIDI data. Besides surviving them, the dispatch has to fire the expected number of plain
    // runs.
    void every_byte_in_every_position_is_safe()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, R"([{"type": "NOTE ON", "trigger": 0, "script": "a"}, {"type": "NOTE OFF", "trigger": 255},
                                   {"type": "CC", "trigger": 128, "script": "c"}, {"type": "CC", "trigger": 5},
                                   {"type": "CC", "trigger": 127, "pass_value": true}])");
        // Counted with classify_message, the same rule the dispatch is tested against elsewhere.
        // Controller 5 matches on the 16 statuses 0xB0 to 0xBF; triggers 128 and 255 are out of
        // range and may not add to the count.
        int fired_expected = 0;
        for (int status = 0; status < 256; ++status) {
            for (const int data : {0, 5, 127, 128, 255}) {
                dispatch.handle_midi_input(status, data, data, QStringLiteral("00:00:00"), QStringLiteral("D"));
                const QString kind = classify_message(status, data);
                fired_expected += (kind == TRIGGER_NOTE_ON && data == 0) || (kind == TRIGGER_CC && data == 5);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        // The filter leaves out the value runs of controller 127, whose number depends on how many
        // messages were merged while a worker was busy.
        QCOMPARE(runner.runs().filter(QStringLiteral("async:")).size(), fired_expected);
    }

    // Thirty values arriving while one run of the same mapping is held give exactly
    // one more run, with the last value.
    void values_are_coalesced_while_a_run_is_held()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, R"([{"type": "CC", "trigger": 7, "script": "fader", "pass_value": true}])");
        // The gate must be shut before the first message, or the first run could end before the
        // others arrive.
        runner.hold();
        dispatch.handle_midi_input(0xB0, 7, 1, QStringLiteral("09:00:00"), QStringLiteral("F"));
        // Waits until the worker has taken value 1. Without this, a later value could replace it
        // before the run began, and the first recorded run would not be a fixed one.
        QVERIFY(runner.wait_for_value_run(10000));
        for (int value = 2; value <= 31; ++value)
            dispatch.handle_midi_input(0xB0, 7, value, QStringLiteral("09:00:00"), QStringLiteral("F"));
        // Values 2 to 31 have been overwriting one waiting slot, so opening the gate gives a
        // single further run with 31.
        runner.release();
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        QCOMPARE(runner.runs(), (QStringList{"value:fader:1", "value:fader:31"}));
    }

    // Work is kept apart by mapping and by controller: two records on controller 7 and one on
    // controller 8 give three runs that can be in progress together.
    void mappings_and_controllers_have_workers_of_their_own()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, R"([{"type": "CC", "trigger": 7, "script": "a", "pass_value": true},
                                   {"type": "CC", "trigger": 7, "script": "b", "pass_value": true},
                                   {"type": "CC", "trigger": 8, "script": "c", "pass_value": true}])");
        runner.hold();
        dispatch.handle_midi_input(0xB0, 7, 10, QStringLiteral("09:00:00"), QStringLiteral("F"));
        dispatch.handle_midi_input(0xB0, 8, 20, QStringLiteral("09:00:00"), QStringLiteral("F"));
        // All three runs must begin while the gate is shut. If two shared a worker, the second
        // would wait for the first and this would time out.
        for (int run = 0; run < 3; ++run)
            QVERIFY(runner.wait_for_value_run(10000));
        runner.release();
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        QStringList runs = runner.runs();
        // The workers start in no fixed order, so the list is sorted before it is compared.
        runs.sort();
        QCOMPARE(runs, (QStringList{"value:a:10", "value:b:10", "value:c:20"}));
    }

    // The new record has the same trigger as the old one, but it must not inherit the old worker
    // or leave its value waiting behind that worker's run.
    void a_replaced_record_gets_a_new_worker()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, R"([{"type": "CC", "trigger": 7, "script": "old", "pass_value": true}])");
        runner.hold();
        dispatch.handle_midi_input(0xB0, 7, 1, QStringLiteral("09:00:00"), QStringLiteral("F"));
        QVERIFY(runner.wait_for_value_run(10000));
        set_mappings(dispatch, R"([{"type": "CC", "trigger": 7, "script": "new", "pass_value": true}])");
        dispatch.handle_midi_input(0xB0, 7, 2, QStringLiteral("09:00:00"), QStringLiteral("F"));
        // Succeeds while the old run is still held, which shows that the new mapping has its own
        // worker. The old run is not cancelled and ends when the gate opens.
        QVERIFY(runner.wait_for_value_run(10000));
        runner.release();
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        QCOMPARE(runner.runs(), (QStringList{"value:old:1", "value:new:2"}));
    }

    // Steps are kept within -63 to 63. Byte 64 in twos complement and byte 0 in binary offset
    // would both be -64 and give -63, while 64 in sign magnitude is a negative zero and gives 0.
    void relative_bytes_to_steps_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("twos complement") << "twos_complement" << QList<int>{1, 2, 63, 127, 126, 65, 64, 0}
                                         << QList<int>{1, 2, 63, -1, -2, -63, -63, 0};
        QTest::newRow("binary offset") << "binary_offset" << QList<int>{65, 66, 127, 63, 62, 1, 0, 64}
                                       << QList<int>{1, 2, 63, -1, -2, -63, -63, 0};
        QTest::newRow("sign magnitude") << "sign_magnitude" << QList<int>{1, 2, 63, 65, 66, 127, 64, 0}
                                        << QList<int>{1, 2, 63, -1, -2, -63, 0, 0};
        // Numbers outside 0 to 127 give step 0 instead of being cut down to a data byte: 255 does
        // not become 127 and so -1.
        QTest::newRow("bytes that are no data") << "twos_complement" << QList<int>{-1, 128, 255} << QList<int>{0, 0, 0};
    }

    // Each byte gives its step, and however the dispatch groups them into runs, their
    // sum is what the script sees in all.
    void relative_bytes_to_steps()
    {
        QFETCH(QString, encoding);
        QFETCH(QList<int>, bytes);
        QFETCH(QList<int>, steps);
        const RelativeMode mode = relative_mode_from_text(encoding);
        QList<int> decoded;
        for (const int byte : bytes)
            decoded.append(relative_step(mode, byte));
        QCOMPARE(decoded, steps);

        // The same bytes go through a whole dispatch. The runner is not held, so how many bytes
        // share a run depends on timing, and just the sum is fixed: for the twos complement row 66
        // - 129 = -63.
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, QByteArray(R"([{"type": "CC", "trigger": 16, "script": "j", "relative": ")")
                                   + encoding.toUtf8() + QByteArray(R"("}])"));
        for (const int byte : bytes)
            dispatch.handle_midi_input(0xB0, 16, byte, QStringLiteral("09:00:00"), QStringLiteral("E"));
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        QCOMPARE(runner.value_sum(), std::accumulate(steps.begin(), steps.end(), 0));
    }

    // A fast turn while a slow script runs: the 200 steps that arrive meanwhile become one
    // more run with their sum, and no step is lost.
    void burst_of_steps_during_a_slow_run_is_summed()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, R"([{"type": "CC", "trigger": 16, "script": "jog", "relative": "twos_complement"}])");
        // Holds the first run, so that what follows has to gather behind it.
        runner.hold();
        dispatch.handle_midi_input(0xB0, 16, 1, QStringLiteral("09:00:00"), QStringLiteral("E"));
        QVERIFY(runner.wait_for_value_run(10000));
        int sum = 0;
        // Over eleven rounds i * 7 modulo 11 takes each value from 0 to 10 once, so the steps run
        // from -4 to 6 and add up to 11. Eighteen such groups give 198, and the last two steps, -4
        // and 3, bring the sum to 197.
        for (int i = 0; i < 200; ++i) {
            // Steps of -5 to +5 with a lean upwards, as a hand turning back and forth.
            const int step = (i * 7) % 11 - 4;
            sum += step;
            // A negative step is sent as 128 plus the step, so -4 becomes 124. A step of 0 is sent
            // as byte 0 and adds nothing.
            dispatch.handle_midi_input(0xB0, 16, step < 0 ? 128 + step : step, QStringLiteral("09:00:00"),
                                       QStringLiteral("E"));
        }
        // A sum of zero would be no movement and could not show that a second run took place.
        QVERIFY(sum != 0);
        runner.release();
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        // The sum goes far beyond the 63 of a single byte, so it must reach the script without
        // being limited to one.
        QCOMPARE(runner.runs(), (QStringList{"value:jog:1", QStringLiteral("value:jog:%1").arg(sum)}));
    }

    // Velocities follow the one-run-in-flight rule of a Control Change value.
    void velocities_are_coalesced_while_a_run_is_held()
    {
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        set_mappings(dispatch, R"([{"type": "NOTE ON", "trigger": 36, "script": "pad", "pass_velocity": true}])");
        runner.hold();
        dispatch.handle_midi_input(0x90, 36, 10, QStringLiteral("09:00:00"), QStringLiteral("P"));
        QVERIFY(runner.wait_for_value_run(10000));
        // Unlike relative steps, velocities are not added up: 20 and 30 are dropped and the last
        // one, 40, is run.
        for (const int velocity : {20, 30, 40})
            dispatch.handle_midi_input(0x90, 36, velocity, QStringLiteral("09:00:00"), QStringLiteral("P"));
        runner.release();
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        QCOMPARE(runner.runs(), (QStringList{"value:pad:10", "value:pad:40"}));
    }

    // A light reads "device status number value", with the status in decimal: 0x92 is 146. An
    // empty list means that nothing may be sent.
    void feedback_follows_the_result_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("velocity");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("lights");
        const QByteArray pad = R"([{"type": "NOTE ON", "trigger": 36, "script": "s", "feedback": true}])";
        QTest::newRow("number") << pad << 0x92 << 100 << true << "64" << QStringList{"Pads 146 36 64"};
        // true and false stand for the two ends of the range, 127 and 0.
        QTest::newRow("true") << pad << 0x90 << 100 << true << "true" << QStringList{"Pads 144 36 127"};
        QTest::newRow("false") << pad << 0x90 << 100 << true << "false" << QStringList{"Pads 144 36 0"};
        // Blanks and line breaks around the number are ignored. In the rows below, 128 is not cut
        // to 127 and 12.5 is not rounded; a number that does not fit sends nothing.
        QTest::newRow("edges and blanks") << pad << 0x90 << 1 << true << " 127\n" << QStringList{"Pads 144 36 127"};
        QTest::newRow("above 127") << pad << 0x90 << 1 << true << "128" << QStringList();
        QTest::newRow("negative") << pad << 0x90 << 1 << true << "-1" << QStringList();
        QTest::newRow("fraction") << pad << 0x90 << 1 << true << "12.5" << QStringList();
        QTest::newRow("text") << pad << 0x90 << 1 << true << "muted" << QStringList();
        QTest::newRow("empty") << pad << 0x90 << 1 << true << "" << QStringList();
        // The text of a failed run is not a result, even when it reads as a good number.
        QTest::newRow("failed script") << pad << 0x90 << 1 << false << "127" << QStringList();
        QTest::newRow("no feedback asked")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 36, "script": "s"}])") << 0x90 << 1 << true << "127"
            << QStringList();
        // The light goes out as a note on of the same channel: 0x85 becomes 0x95, which is 149.
        // The value 0 turns it off.
        QTest::newRow("note off lights with a note on")
            << QByteArray(R"([{"type": "NOTE OFF", "trigger": 36, "script": "s", "feedback": true}])") << 0x85 << 0 << true
            << "0" << QStringList{"Pads 149 36 0"};
        QTest::newRow("controller with its value")
            << QByteArray(R"([{"type": "CC", "trigger": 36, "script": "s", "feedback": true, "pass_value": true}])") << 0xB3
            << 90 << true << "90" << QStringList{"Pads 179 36 90"};
        // Byte 66 is a step of 2, but the light shows the script's result and not the step: true
        // gives 127, sent on the same controller.
        QTest::newRow("encoder ring")
            << QByteArray(R"([{"type": "CC", "trigger": 36, "script": "s", "feedback": true, "relative": "binary_offset"}])")
            << 0xB0 << 66 << true << "true" << QStringList{"Pads 176 36 127"};
        // The velocity is 5 and the light is 1, so the value comes from the script here too.
        QTest::newRow("velocity pad")
            << QByteArray(R"([{"type": "NOTE ON", "trigger": 36, "script": "s", "feedback": true, "pass_velocity": true}])")
            << 0x9F << 5 << true << "1" << QStringList{"Pads 159 36 1"};
    }

    void feedback_follows_the_result()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, status);
        QFETCH(int, velocity);
        QFETCH(bool, success);
        QFETCH(QString, result);
        QFETCH(QStringList, lights);
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        runner.answer(ScriptResult{success, result});
        set_mappings(dispatch, records);
        dispatch.handle_midi_input(status, 36, velocity, QStringLiteral("09:00:00"), QStringLiteral("Pads"));
        // For the rows that pass a value the light is sent after a run on a worker thread, so the
        // list is read once that worker is done.
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 10000);
        QCOMPARE(runner.lights(), lights);
    }

    // A result that lights nothing is explained once per mapping, not at every press.
    void unusable_result_is_explained_once()
    {
        // Set up before the dispatch so that it catches lines from the first message on.
        LineCatcher lines;
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        runner.answer(ScriptResult{true, QStringLiteral("muted")});
        set_mappings(dispatch, R"([{"type": "NOTE ON", "trigger": 36, "script": "s", "feedback": true}])");
        // Three presses give the same unusable result; the list below may still hold one line.
        for (int press = 0; press < 3; ++press)
            dispatch.handle_midi_input(0x90, 36, 100, QStringLiteral("09:00:00"), QStringLiteral("Pads"));
        const QString line = QStringLiteral("[MIDI] No light sent: the script's result \"muted\" is not a whole number "
                                            "0 to 127, true or false");
        QTRY_COMPARE_WITH_TIMEOUT(lines.starting_with(QStringLiteral("[MIDI] No light sent")), QStringList{line}, 10000);
        QVERIFY(runner.lights().isEmpty());
    }

    // ▶ refreshes the light of the mapping's own device, trigger and channel.
    void manual_run_lights_the_mappings_own_pad_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("light");
        // The status is built from the record, as no message came in: 176 for a controller plus 1
        // for channel 2 gives 177. The note record below has no channel and lights on channel 1,
        // status 144.
        QTest::newRow("controller on channel 2")
            << QByteArray(R"({"type": "CC", "trigger": 7, "device": "Pads", "channel": 2, "feedback": true})") << "Pads 177 7 64";
        QTest::newRow("note on every channel")
            << QByteArray(R"({"type": "NOTE ON", "trigger": 36, "device": "Pads", "feedback": true})") << "Pads 144 36 64";
        // Without a device there is nowhere to send the light. A program change further down has
        // no light of its own and gets no handler either.
        QTest::newRow("no device") << QByteArray(R"({"type": "NOTE ON", "trigger": 36, "feedback": true})") << QString();
        QTest::newRow("no feedback") << QByteArray(R"({"type": "NOTE ON", "trigger": 36, "device": "Pads"})") << QString();
        QTest::newRow("program change")
            << QByteArray(R"({"type": "PROGRAM CHANGE", "trigger": 3, "device": "Pads", "feedback": true})") << QString();
    }

    void manual_run_lights_the_mappings_own_pad()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, light);
        TriggerDispatch dispatch;
        RecordingRunner runner(dispatch);
        // The mapping is passed in directly and never put in the dispatch's list, so the reply has
        // to take device, number and channel from the record itself.
        const ScriptResultHandler reply = dispatch.manual_reply(make_mapping(Json::parse(record.toStdString())));
        // An empty handler tells the caller that there is nothing to light, so this is checked
        // before the handler is called.
        QCOMPARE(static_cast<bool>(reply), !light.isEmpty());
        if (reply)
            reply(ScriptResult{true, QStringLiteral("64")});
        QCOMPARE(runner.lights(), light.isEmpty() ? QStringList() : QStringList{light});
    }

    // A knob turned slowly sends steps close to zero, so the right encoding is the one that reads
    // the values as small steps: 1, 1, 127 is 1, 1, -1 in twos complement, but 1, 1, -63 in sign
    // magnitude.
    void relative_mode_is_guessed_from_first_values_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("guess");
        QTest::newRow("twos complement") << QList<int>{1, 1, 127} << "twos_complement";
        QTest::newRow("binary offset") << QList<int>{65, 63, 63} << "binary_offset";
        QTest::newRow("sign magnitude") << QList<int>{65, 1, 65} << "sign_magnitude";
        QTest::newRow("one value is not enough") << QList<int>{1} << QString();
        // An even climb from 1 to 3 could come from a fader as well, and a repeated 64 shows no
        // movement, so neither gives a guess.
        QTest::newRow("a fader moving") << QList<int>{1, 2, 3} << QString();
        QTest::newRow("a fader at rest") << QList<int>{64, 64} << QString();
    }

    void relative_mode_is_guessed_from_first_values()
    {
        QFETCH(QList<int>, values);
        QFETCH(QString, guess);
        const std::optional<RelativeMode> mode = guess_relative_mode(std::vector<int>(values.begin(), values.end()));
        // No guess is written as empty text, which lets one column serve both outcomes.
        QCOMPARE(mode ? relative_mode_text(*mode) : QString(), guess);
    }

    // Several delivery threads hammer two value-passing mappings while the main thread
    // swaps an editor in and out. No key may ever run twice at once, and once all is
    // quiet no value may be left waiting without a worker.
    void delivery_threads_under_stress()
    {
        TriggerDispatch dispatch;
        set_mappings(dispatch, R"([{"type": "CC", "trigger": 1, "script": "a", "pass_value": true},
                                   {"type": "CC", "trigger": 2, "script": "b", "pass_value": true},
                                   {"type": "NOTE ON", "trigger": 1, "script": "n"}])");
        // These locals are used by the callbacks on worker threads and are destroyed before the
        // dispatch, so the test has to wait for idle workers before it returns.
        std::mutex runs_mutex;
        std::map<QString, int> in_flight;
        std::map<QString, int> last_value;
        std::atomic<int> overlaps{0};
        std::atomic<int> async_runs{0};
        dispatch.run_script_async = [&](const QString &, std::uint64_t, const ScriptResultHandler &) { ++async_runs; };
        dispatch.run_script_with_value = [&](const QString &script, int value) {
            {
                std::lock_guard<std::mutex> guard(runs_mutex);
                // The script name serves as the key, since the two value mappings have different
                // scripts. A count above 1 means that a second run of one mapping began before the
                // first had ended.
                if (++in_flight[script] > 1)
                    ++overlaps;
                last_value[script] = value;
            }
            // Gives other threads a chance to run between entry and exit, with the mutex free, so
            // that an overlap would have time to show.
            std::this_thread::yield();
            std::lock_guard<std::mutex> guard(runs_mutex);
            --in_flight[script];
            return ScriptResult{true, QString()};
        };

        constexpr int THREADS = 4;
        constexpr int MESSAGES = 3000;
        FakeEditor idle(false);
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&dispatch, t] {
                // Even rounds go to controller 1 and odd rounds to controller 2. The last round,
                // 2999, is odd, so controller 2 gets the thread's closing value there.
                for (int i = 0; i < MESSAGES; ++i) {
                    // Each thread ends on a value of its own above 100; all others stay below.
                    const int value = i == MESSAGES - 1 ? 120 + t : i % 100;
                    dispatch.handle_midi_input(0xB0, 1 + i % 2, value, QStringLiteral("00:00:00"), QStringLiteral("D"));
                    // Odd rounds send to controller 1 as well, which gives both mappings traffic
                    // back to back. The last round is left out, because the closing value for
                    // controller 1 follows after the loop.
                    if (i % 2 == 1 && i != MESSAGES - 1)
                        dispatch.handle_midi_input(0xB0, 1, value, QStringLiteral("00:00:00"), QStringLiteral("D"));
                    // True for 60 of the 3000 rounds, which gives 240 plain runs over four
                    // threads.
                    if (i % 50 == 0)
                        dispatch.handle_midi_input(0x90, 1, 100, QStringLiteral("00:00:00"), QStringLiteral("D"));
                }
                // With this, each thread's final message to either controller is 120 or more.
                // Whichever thread comes last, the last value delivered for a controller is
                // therefore at least 120.
                dispatch.handle_midi_input(0xB0, 1, 120 + t, QStringLiteral("00:00:00"), QStringLiteral("D"));
            });
        }
        for (int i = 0; i < 200; ++i) {
            // The delivery threads look at this list while they handle messages, so it may change
            // just under the dispatch lock. The editor is never learning, so its coming and going
            // must not cost a single run.
            QMutexLocker lock(&dispatch._dispatch_lock);
            if (dispatch.open_dialogs.isEmpty())
                dispatch.open_dialogs.append(OpenDialog{&idle, std::nullopt});
            else
                dispatch.open_dialogs.clear();
        }
        // After this no new message can arrive, so a worker found idle below stays idle.
        for (std::thread &thread : threads)
            thread.join();

        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(dispatch), 30000);
        QCOMPARE(overlaps.load(), 0);
        // Plain runs are not merged, so the count must be exact: 4 * 60 = 240.
        QCOMPARE(async_runs.load(), THREADS * (MESSAGES / 50));
        {
            // A value still present here would have been stored just as its worker was leaving,
            // with nobody left to run it.
            QMutexLocker lock(&dispatch._dispatch_lock);
            for (const auto &entry : dispatch._cc_pending)
                QVERIFY(!entry.second.has_value());
        }
        std::lock_guard<std::mutex> guard(runs_mutex);
        // Confirms that the closing value was really run and not lost to an older one. The threads
        // end on 120 to 123, and any of these may come last.
        QVERIFY2(last_value["a"] >= 120, qPrintable(QString::number(last_value["a"])));
        QVERIFY2(last_value["b"] >= 120, qPrintable(QString::number(last_value["b"])));
    }
};

// Supplies main() with an application object, which the queued signal and the polling macros need
// for their events. The moc output is included below because the Q_OBJECT class is declared in a
// source file.
QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
