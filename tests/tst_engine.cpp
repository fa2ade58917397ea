/*
 * Runs the MIDI engine against FakeMidiSystem, which simulates the MIDI service and its ports and
 * can be told to fail at chosen points. Rig joins the fake, an EventLog and the engine: printed
 * lines and callbacks become texts in the log, and the tests compare those texts in order.
 * Constructing the engine already performs the bring-up, while start() sets the port watcher
 * going, so callbacks are attached between the two. Events then arrive from other threads, so
 * tests wait for the last event they expect before checking the rest. A few tests skip Rig and
 * call MidiBridge, RtMidiInput or format_timestamp directly.
 */
#include "engine/midi_bridge.h"
#include "engine/midi_engine.h"
#include "engine/rtmidi_input.h"
#include "support/fake_midi_system.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Everything the engine says, in the order it said it: printed lines, port lists,
// statuses and messages, each as one text.
class EventLog {
public:
    // Called from the engine's threads as well as the test's own, so the list is only touched
    // under the mutex.
    void add(const QString &event)
    {
        std::lock_guard<std::mutex> hold(_mutex);
        _events.append(event);
    }
    // A list of its own: a shared copy would let the writer detach it behind our back.
    QStringList events() const
    {
        std::lock_guard<std::mutex> hold(_mutex);
        QStringList copy;
        copy.reserve(_events.size());
        for (const QString &event : _events)
            copy.append(event);
        return copy;
    }
    QStringList starting(const QString &prefix) const
    {
        QStringList found;
        // Takes no lock here, because events() locks and std::mutex cannot be locked twice by one
        // thread. The search runs on a copy, so events added meanwhile are not seen.
        for (const QString &event : events()) {
            if (event.startsWith(prefix))
                found.append(event);
        }
        return found;
    }
    QStringList lines() const { return starting(QStringLiteral("[MIDI]")); }
    // Matches the whole text, unlike starting(): "status ready A" is not counted for "status ready
    // A|B".
    int count(const QString &event) const { return static_cast<int>(events().count(event)); }
    void clear()
    {
        std::lock_guard<std::mutex> hold(_mutex);
        _events.clear();
    }

private:
    mutable std::mutex _mutex;
    QStringList _events;
};

// The engine is declared last so that it is destroyed first, while the system and the log it still
// uses are alive. Its callbacks capture this, so a Rig must stay where it was created.
struct Rig {
    std::shared_ptr<FakeMidiSystem> system = std::make_shared<FakeMidiSystem>();
    EventLog log;
    std::unique_ptr<MIDIEngine> engine;

    // Delays are cut to milliseconds so that retries and passes finish quickly. Tests that need a
    // wait long enough to act in pass a larger retry_delay or slice.
    MidiEngineOptions options(std::chrono::milliseconds retry_delay = 1ms,
                              std::chrono::milliseconds slice = 1ms)
    {
        MidiEngineOptions made;
        made.service = system;
        made.input_factory = system->input_factory();
        // Printing goes in through the options, not through attach(), because the constructor
        // already prints its bring-up lines.
        made.print = [this](const QString &line) { log.add(line); };
        made.retry_delay = retry_delay;
        made.backoff_slice = slice;
        made.poll_interval = 5ms;
        // Far longer than a watcher should need, so a shutdown that uses it up shows as a slow
        // test instead of passing unnoticed.
        made.shutdown_wait = 10s;
        return made;
    }

    void make(MidiEngineOptions made) { engine = std::make_unique<MIDIEngine>(std::move(made)); }
    void make() { make(options()); }

    // Needs an engine, so make() comes first. Statuses published before this call do not reach the
    // log; only printed lines do.
    void attach()
    {
        engine->on_message = [this](int status, int note, int velocity, const QString &timestamp,
                                    const QString &device) {
            // Timestamp and device are filled in by a single arg() call, so a percent marker
            // inside one of them is not taken for a place to fill.
            log.add(QStringLiteral("message %1 %2 %3 %4 %5").arg(status).arg(note).arg(velocity).arg(timestamp, device));
        };
        engine->on_ports_changed = [this](const QStringList &ports) {
            log.add(QStringLiteral("ports ") + ports.join(QLatin1Char('|')));
        };
        engine->on_midi_status_changed = [this](const QString &status, const QStringList &devices) {
            log.add(QStringLiteral("status %1 %2").arg(status, devices.join(QLatin1Char('|'))));
        };
    }

    void start_ready(const QStringList &ports)
    {
        // The ports are set before start() so that the first pass already finds them, and the
        // callbacks are in place before the watcher can call them.
        system->set_port_names(ports);
        make();
        attach();
        engine->start();
    }
};

// Expected status text: {"A", "B"} gives "status ready A|B". An empty list leaves the trailing
// space, "status ready ".
QString ready(const QStringList &devices)
{
    return QStringLiteral("status ready ") + devices.join(QLatin1Char('|'));
}

QString ports(const QStringList &names)
{
    return QStringLiteral("ports ") + names.join(QLatin1Char('|'));
}

// Returns a list rather than a string so that the expected lines of several attempts can be
// chained with <<.
QStringList attempt_lines(int attempt)
{
    return {QStringLiteral("[MIDI] CoreMIDI health check (attempt %1/5)...").arg(attempt)};
}

// The text says 2.0s even though the rig waits 1 ms by default: it does not follow retry_delay.
const QString NOT_READY = QStringLiteral("[MIDI] CoreMIDI not ready. Retrying in 2.0s...");
const QString INITIALIZED = QStringLiteral("[MIDI] CoreMIDI initialized successfully.");
const QString GAVE_UP = QStringLiteral("[MIDI] WARNING: CoreMIDI failed to initialize after all retries.");
const QString SHUTTING_DOWN = QStringLiteral("[MIDI] Shutting down MIDI Engine...");

} // namespace

// Lets QList<Port> travel through QTest::addColumn and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(FakeMidiSystem::Port)

class TestEngine : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs initTestCase before the tests, and feeds the rows of a slot ending in _data to
    // the slot of the same name without that ending.
    void initTestCase();

    void bringUp_data();
    void bringUp();
    void probeWithoutClientDisposesNothing();
    void failedProbeWaitsEachTime();

    void filter_data();
    void filter();
    void absentServiceNeverProbesAndFiltersNothing();

    void stableNames_data();
    void stableNames();

    void firstPassConnectsEveryPort_data();
    void firstPassConnectsEveryPort();
    void firstPassWithNoPortPublishesNothing();
    void deviceUnpluggedAndReplugged_data();
    void deviceUnpluggedAndReplugged();
    void reorderedPortsArePublished();
    void sameNameTwiceIsOneDevice();
    void unopenablePortIsTriedEveryPass();
    void failingListingIsAWatcherError();
    void failingCallbackIsAWatcherError();

    void delivery_data();
    void delivery();
    void timestamp_data();
    void timestamp();
    void floodIsDeliveredWhileWatching();
    void heldHandlerNeverHoldsTheLibraryThread();

    void backoffSchedule();
    void retryWhileReadyDoesNothing();
    void retryDuringBackoffPublishesReadyAtOnce();
    void retryAfterShutdownDoesNothing();

    void disconnectUnknownPrintsNothing();
    void disconnectErrorStillDropsTheInput();
    void shutdownWhileReadyClosesEverything();
    void shutdownDuringBackoffEndsTheWatcher();
};

void TestEngine::initTestCase()
{
    // Timestamps are formatted in local time, so the zone is fixed to keep the expected hours the
    // same on each machine. tzset() makes the C library read the new value.
    qputenv("TZ", "UTC");
    tzset();
}

void TestEngine::bringUp_data()
{
    // In both failure columns a positive number fails that many calls before they succeed, and -1
    // fails them without end.
    QTest::addColumn<int>("failing_probes");
    QTest::addColumn<int>("failing_creations");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QStringList>("expected");

    // Five attempts of two lines each plus the closing warning make 11 lines. The retry line also
    // follows the fifth attempt.
    QStringList never;
    for (int attempt = 1; attempt <= 5; ++attempt)
        never << attempt_lines(attempt) << NOT_READY;
    never << GAVE_UP;
    QTest::newRow("never answers") << -1 << 0 << false << never;

    QTest::newRow("answers at once") << 0 << 0 << true << (attempt_lines(1) << INITIALIZED);
    QTest::newRow("fails once") << 1 << 0 << true
                                << (attempt_lines(1) << NOT_READY << attempt_lines(2) << INITIALIZED);

    // When the probe passes but the input cannot be made, this line takes the place of NOT_READY.
    const QString creation = QStringLiteral(
        "[MIDI] RtMidiIn() failed despite probe passing: no MIDI client could be created");
    QStringList late;
    for (int attempt = 1; attempt <= 4; ++attempt)
        late << attempt_lines(attempt) << creation;
    // Four failed attempts of two lines and a fifth that succeeds make 10 lines; no warning
    // follows, since the last attempt still counts.
    late << attempt_lines(5) << INITIALIZED;
    QTest::newRow("input made on the fifth try") << 0 << 4 << true << late;

    QStringList creation_never;
    for (int attempt = 1; attempt <= 5; ++attempt)
        creation_never << attempt_lines(attempt) << creation;
    creation_never << GAVE_UP;
    QTest::newRow("input never made") << 0 << -1 << false << creation_never;
}

void TestEngine::bringUp()
{
    QFETCH(int, failing_probes);
    QFETCH(int, failing_creations);
    QFETCH(bool, ready);
    QFETCH(QStringList, expected);

    Rig rig;
    rig.system->set_failing_probes(failing_probes);
    rig.system->set_failing_creations(failing_creations);
    rig.make();

    // Compared without waiting, because the whole bring-up is over when the constructor returns.
    QCOMPARE(rig.log.lines(), expected);
    QCOMPARE(rig.engine->midi_ready(), ready);
    // Clients made by the probe must be gone again whether or not bring-up worked. The one live
    // input is the engine's own, held besides the inputs of connected devices; later counts
    // include it.
    QCOMPARE(rig.system->live_clients(), 0);
    QCOMPARE(rig.system->live_inputs(), ready ? 1 : 0);

    rig.attach();
    // The callbacks were attached after bring-up, so the status has to be published again to be
    // seen. No device is connected yet, hence the empty list after it.
    rig.engine->_notify_status();
    QCOMPARE(rig.log.starting(QStringLiteral("status")),
             QStringList{ready ? QStringLiteral("status ready ") : QStringLiteral("status failed ")});
}

void TestEngine::probeWithoutClientDisposesNothing()
{
    Rig rig;
    // The probe succeeds but hands back no client. The engine must still become ready, and the
    // client count must stay at zero.
    rig.system->set_probe_gives_no_client(true);
    rig.make();
    QVERIFY(rig.engine->midi_ready());
    QCOMPARE(rig.system->live_clients(), 0);
}

void TestEngine::failedProbeWaitsEachTime()
{
    Rig rig;
    rig.system->set_failing_probes(-1);
    QElapsedTimer clock;
    clock.start();
    rig.make(rig.options(40ms));
    // Five failed attempts wait 40 ms each, the last one included, so at least 200 ms pass.
    QVERIFY(clock.elapsed() >= 5 * 40);
    QCOMPARE(rig.system->probes(), 5);
}

void TestEngine::filter_data()
{
    using Port = FakeMidiSystem::Port;
    QTest::addColumn<QList<Port>>("ports");
    // A count of zero or more sets the number of sources by hand. Rows that pass -1 depend on the
    // state of the ports themselves.
    QTest::addColumn<int>("sources");
    QTest::addColumn<QStringList>("expected");

    const Port a{QStringLiteral("A")};
    const Port b{QStringLiteral("B")};
    const Port c{QStringLiteral("C")};
    // Ports and sources are matched by index: with two sources, C at index 2 has none and is
    // dropped.
    QTest::newRow("more ports than sources") << QList<Port>{a, b, c} << 2 << QStringList{"A", "B"};
    QTest::newRow("more sources than ports") << QList<Port>{a} << 3 << QStringList{"A"};
    QTest::newRow("no sources") << QList<Port>{a, b} << 0 << QStringList{};
    QTest::newRow("missing source") << QList<Port>{a, Port{"B", false, true}} << -1 << QStringList{"A"};
    QTest::newRow("offline source") << QList<Port>{Port{"A", true}, b} << -1 << QStringList{"B"};
    // The port is marked offline, but reading that property fails with -50, so the mark cannot be
    // relied on and the port is kept.
    QTest::newRow("unreadable property counts as online")
        << QList<Port>{Port{"A", true, false, -50}} << -1 << QStringList{"A"};
    // The first Pad is offline and the second is not, so exactly one Pad must remain. A lookup by
    // name would give both the same answer.
    QTest::newRow("same name judged by position")
        << QList<Port>{Port{"Pad", true}, Port{"Pad"}} << -1 << QStringList{"Pad"};
}

void TestEngine::filter()
{
    QFETCH(QList<FakeMidiSystem::Port>, ports);
    QFETCH(int, sources);
    QFETCH(QStringList, expected);

    auto system = std::make_shared<FakeMidiSystem>();
    system->set_ports(ports);
    system->set_source_count(sources);
    QStringList printed;
    // The callback refers to the local list, so printed is declared before the bridge and outlives
    // it.
    MidiBridge bridge(system, [&](const QString &line) { printed.append(line); });
    QStringList names;
    for (const auto &port : ports)
        names.append(port.name);

    QCOMPARE(bridge._filter_online_ports(names), expected);
    QVERIFY(printed.isEmpty());

    // If filtering throws, the names come back unfiltered with one printed line, so a failed check
    // does not make devices vanish.
    system->set_filter_throws(true);
    QCOMPARE(bridge._filter_online_ports(names), names);
    QCOMPARE(printed, QStringList{"[MIDI] Runtime port filtering error: source count cannot be read"});
}

void TestEngine::absentServiceNeverProbesAndFiltersNothing()
{
    auto system = std::make_shared<FakeMidiSystem>();
    system->set_present(false);
    system->set_port_names({"A"});
    // With a service present, zero sources would drop every name, as in the "no sources" row.
    // Getting both names back below therefore proves that filtering was skipped.
    system->set_source_count(0);
    QStringList printed;
    MidiBridge bridge(system, [&](const QString &line) { printed.append(line); });

    QVERIFY(!bridge._probe_coremidi_health());
    QCOMPARE(system->probes(), 0);
    QCOMPARE(bridge._filter_online_ports({"A", "B"}), QStringList({"A", "B"}));

    system->set_present(true);
    // An exception from the probe must turn into a plain false and one line. That line is also the
    // first one printed, so the absent service was silent.
    system->set_probe_throws(true);
    QVERIFY(!bridge._probe_coremidi_health());
    QCOMPARE(printed, QStringList{"[MIDI] CoreMIDI health probe exception: client creation cannot be called"});
}

void TestEngine::stableNames_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<int>("api");
    QTest::addColumn<QString>("expected");

    // ALSA ends a port name with its client and port numbers, which can differ after a replug.
    // Cutting them keeps the name usable as the device's identity.
    QTest::newRow("alsa address") << "nanoKONTROL2:nanoKONTROL2 MIDI 1 24:0" << int(RtMidi::LINUX_ALSA)
                                  << "nanoKONTROL2:nanoKONTROL2 MIDI 1";
    QTest::newRow("alsa without address") << "Pads:Out" << int(RtMidi::LINUX_ALSA) << "Pads:Out";
    // Only the last address is cut; an earlier one belongs to the name.
    QTest::newRow("alsa number in name") << "Drum 24:0 128:1" << int(RtMidi::LINUX_ALSA) << "Drum 24:0";
    // The same ending is left alone under another API, since only ALSA adds it.
    QTest::newRow("jack keeps its name") << "system:midi_capture_1 24:0" << int(RtMidi::UNIX_JACK)
                                         << "system:midi_capture_1 24:0";
    QTest::newRow("non-ascii") << "Müller ♫:Pads 20:0" << int(RtMidi::LINUX_ALSA) << "Müller ♫:Pads";
}

void TestEngine::stableNames()
{
    QFETCH(QString, listed);
    QFETCH(int, api);
    QFETCH(QString, expected);
    // toStdString() gives UTF-8, so the non-ASCII row also checks that the bytes are decoded as
    // UTF-8.
    QCOMPARE(RtMidiInput::stable_port_name(listed.toStdString(), static_cast<RtMidi::Api>(api)), expected);
}

void TestEngine::firstPassConnectsEveryPort_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two pads") << QStringList{"Pad A", "Pad B"};
    // The ending 1:0 must survive here, because names listed by the fake are used as they are.
    QTest::newRow("colons and non-ascii") << QStringList{"Müller:Pads 1:0", "Ünïcode ♫ Keys"};
}

void TestEngine::firstPassConnectsEveryPort()
{
    QFETCH(QStringList, names);
    Rig rig;
    rig.start_ready(names);

    // The ready status is the last event of a pass, so once it is in the log the connection lines
    // and the port list can be checked without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready(names)), 1, 10000);
    QCOMPARE(rig.log.starting(QStringLiteral("ports")), QStringList{ports(names)});
    QCOMPARE(rig.engine->get_connected_devices(), names);
    QCOMPARE(rig.log.starting(QStringLiteral("[MIDI] Connected")),
             QStringList({"[MIDI] Connected to: " + names[0], "[MIDI] Connected to: " + names[1]}));
    // One input for each device plus the engine's own: 2 + 1 = 3.
    QCOMPARE(rig.system->live_inputs(), names.size() + 1);

    // Sent on the second port, so a message labelled with the first device's name would be
    // noticed.
    QVERIFY(rig.system->send(names[1], {144, 36, 100}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.starting(QStringLiteral("message")).size(), 1, 10000);
    QVERIFY(rig.log.starting(QStringLiteral("message")).first().endsWith(" " + names[1]));

    // Passes without change publish nothing.
    const int events = rig.log.events().size();
    // At 5 ms between passes this leaves room for many of them.
    QTest::qWait(100);
    QCOMPARE(rig.log.events().size(), events);
}

void TestEngine::firstPassWithNoPortPublishesNothing()
{
    Rig rig;
    rig.start_ready({});
    // There is no event to wait for, so the test gives the watcher time and then expects only the
    // two lines from bring-up.
    QTest::qWait(100);
    QCOMPARE(rig.log.events(), QStringList({attempt_lines(1).first(), INITIALIZED}));
}

void TestEngine::deviceUnpluggedAndReplugged_data()
{
    QTest::addColumn<bool>("by_offline");
    QTest::newRow("gone from the list") << false;
    QTest::newRow("marked offline") << true;
}

void TestEngine::deviceUnpluggedAndReplugged()
{
    QFETCH(bool, by_offline);
    Rig rig;
    rig.start_ready({"A", "B"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"A", "B"})), 1, 10000);
    // Clearing is sound here because the ready status ended the pass; nothing from the first
    // connection can arrive later and mix with the next events.
    rig.log.clear();

    // In the offline case B is still listed and only the filter removes it. Both ways must lead to
    // the same events.
    if (by_offline)
        rig.system->set_ports({FakeMidiSystem::Port{"A"}, FakeMidiSystem::Port{"B", true}});
    else
        rig.system->set_port_names({"A"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"A"})), 1, 10000);
    QCOMPARE(rig.log.events(), QStringList({"[MIDI] Lost connection to: B", "[MIDI] Disconnected from: B",
                                            ports({"A"}), ready({"A"})}));
    // The engine's own input and the one for A remain.
    QCOMPARE(rig.system->live_inputs(), 2);
    rig.log.clear();

    rig.system->set_port_names({"A", "B"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"A", "B"})), 1, 10000);
    QCOMPARE(rig.log.events(), QStringList({"[MIDI] Connected to: B", ports({"A", "B"}), ready({"A", "B"})}));
    QCOMPARE(rig.system->live_inputs(), 3);
}

void TestEngine::reorderedPortsArePublished()
{
    Rig rig;
    rig.start_ready({"A", "B"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"A", "B"})), 1, 10000);
    rig.log.clear();

    rig.system->set_port_names({"B", "A"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"A", "B"})), 1, 10000);
    // The port list follows the new order while the device list stays A|B. No connect or
    // disconnect line may appear, since only the order changed.
    QCOMPARE(rig.log.events(), QStringList({ports({"B", "A"}), ready({"A", "B"})}));
}

void TestEngine::sameNameTwiceIsOneDevice()
{
    Rig rig;
    rig.start_ready({"Twin", "Twin"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"Twin"})), 1, 10000);
    QCOMPARE(rig.engine->get_connected_devices(), QStringList{"Twin"});
    // The name identifies a device, so the second Twin finds it already connected and is not
    // opened again.
    QCOMPARE(rig.system->open_attempts("Twin"), 1);
    QCOMPARE(rig.system->live_inputs(), 2);
}

void TestEngine::unopenablePortIsTriedEveryPass()
{
    Rig rig;
    rig.system->set_unopenable({"Stuck"});
    rig.start_ready({"Good", "Stuck"});
    const QString error = QStringLiteral("[MIDI] Connection error for Stuck: port cannot be opened");
    // Three equal errors prove that the port is tried again on later passes, not given up after
    // the first.
    QTRY_VERIFY_WITH_TIMEOUT(rig.log.count(error) >= 3, 10000);

    QCOMPARE(rig.engine->get_connected_devices(), QStringList{"Good"});
    QVERIFY(rig.system->open_attempts("Stuck") >= 3);
    QCOMPARE(rig.system->open_attempts("Good"), 1);
    // A pass with a failed connection publishes its status again even though the device list is
    // the same.
    QTRY_VERIFY_WITH_TIMEOUT(rig.log.count(ready({"Good"})) >= 3, 10000);
    QCOMPARE(rig.system->live_inputs(), 2);

    rig.system->set_unopenable({});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"Good", "Stuck"})), 1, 10000);
}

void TestEngine::failingListingIsAWatcherError()
{
    Rig rig;
    rig.system->set_listing_throws(true);
    rig.start_ready({"A"});
    // A second error shows that the watcher outlives the first and goes on with its passes.
    QTRY_VERIFY_WITH_TIMEOUT(rig.log.count("[MIDI] Watcher error: ports cannot be listed") >= 2, 10000);
    QVERIFY(rig.engine->get_connected_devices().isEmpty());

    rig.system->set_listing_throws(false);
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"A"})), 1, 10000);
}

void TestEngine::failingCallbackIsAWatcherError()
{
    Rig rig;
    rig.system->set_port_names({"A"});
    rig.make();
    rig.attach();
    // Replaces the logging callback before start(), so the watcher never sees it change.
    rig.engine->on_ports_changed = [](const QStringList &) { throw std::runtime_error("window gone"); };
    rig.engine->start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count("[MIDI] Watcher error: window gone"), 1, 10000);
    // The device is connected although the callback threw, so connecting comes before publishing.
    QCOMPARE(rig.engine->get_connected_devices(), QStringList{"A"});

    rig.system->set_port_names({});
    // One error for each change of the list: the failed announcement is not repeated on later
    // passes, or the count would run past 2.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count("[MIDI] Watcher error: window gone"), 2, 10000);
    QVERIFY(rig.engine->get_connected_devices().isEmpty());
}

void TestEngine::delivery_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Lengths are given explicitly because a zero byte, as in the note off row, would otherwise
    // end the data. Here 0x90, 0x24 and 0x64 become 144, 36 and 100.
    QTest::newRow("note on") << QByteArray("\x90\x24\x64", 3) << "144 36 100";
    QTest::newRow("note off, channel 16") << QByteArray("\x8f\x3c\x00", 3) << "143 60 0";
    QTest::newRow("control change") << QByteArray("\xb0\x07\x7f", 3) << "176 7 127";
    QTest::newRow("extra bytes ignored") << QByteArray("\x90\x24\x64\x01", 4) << "144 36 100";
    // A program change has a single data byte, so velocity is reported as 0. Channel pressure in
    // the next row is just as short but is dropped, so length alone does not decide.
    QTest::newRow("program change, channel 10") << QByteArray("\xc9\x05", 2) << "201 5 0";
    QTest::newRow("channel pressure dropped") << QByteArray("\xd0\x05", 2) << QString();
    QTest::newRow("short note dropped") << QByteArray("\x90\x24", 2) << QString();
    QTest::newRow("start dropped") << QByteArray("\xfa", 1) << QString();
}

void TestEngine::delivery()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    Rig rig;
    rig.start_ready({"Keys"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"Keys"})), 1, 10000);

    QVERIFY(rig.system->send("Keys", std::vector<unsigned char>(bytes.begin(), bytes.end())));
    // A marker sent after the tested message. Messages keep their order, so once the marker is
    // last in the log the tested one has either arrived or been dropped, and no fixed wait is
    // needed.
    QVERIFY(rig.system->send("Keys", {0x90, 1, 2}));
    const auto marker_seen = [&] {
        const QStringList messages = rig.log.starting("message");
        return !messages.isEmpty() && messages.last().startsWith("message 144 1 2 ");
    };
    QTRY_VERIFY_WITH_TIMEOUT(marker_seen(), 10000);

    const QStringList messages = rig.log.starting("message");
    // The marker alone, or the tested message and the marker.
    QCOMPARE(messages.size(), expected.isEmpty() ? 1 : 2);
    if (!expected.isEmpty()) {
        // The clock time varies from run to run, so only its shape is checked.
        const QRegularExpression shape("^message " + expected + " \\d\\d:\\d\\d:\\d\\d Keys$");
        QVERIFY2(shape.match(messages.first()).hasMatch(), qPrintable(messages.first()));
    }
}

void TestEngine::timestamp_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("expected");
    QTest::newRow("morning") << "2026-03-02T09:05:03Z" << "09:05:03";
    // An evening hour shows that the clock runs to 24 hours: 21 must not become 09.
    QTest::newRow("evening") << "2026-03-02T21:05:03Z" << "21:05:03";
    QTest::newRow("midnight") << "2026-03-02T00:00:00Z" << "00:00:00";
}

void TestEngine::timestamp()
{
    QFETCH(QString, when);
    QFETCH(QString, expected);
    const auto seconds = QDateTime::fromString(when, Qt::ISODate).toSecsSinceEpoch();
    QCOMPARE(MIDIEngine::format_timestamp(static_cast<std::time_t>(seconds)), expected);
}

// The library's thread only queues: with the handler held, every send still returns,
// and what the queue has no room for is dropped and counted in one line.
void TestEngine::heldHandlerNeverHoldsTheLibraryThread()
{
    Rig rig;
    rig.system->set_port_names({"Keys"});
    rig.make();
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> received{0};
    std::thread::id handler_thread;
    rig.engine->on_message = [&](int, int, int, const QString &, const QString &) {
        std::unique_lock<std::mutex> hold(mutex);
        handler_thread = std::this_thread::get_id();
        // Waiting gives up the mutex, so the test can set release while the handler is stuck here.
        // After that the condition holds at once for the remaining messages.
        released.wait(hold, [&] { return release; });
        ++received;
    };
    rig.engine->start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.engine->get_connected_devices(), QStringList{"Keys"}, 10000);

    // Must stay above what the queue can hold; otherwise nothing is dropped and the wait for the
    // dropped line times out.
    constexpr int SENT = 40000;
    for (int i = 0; i < SENT; ++i)
        QVERIFY(rig.system->send("Keys", {0x90, 1, 1}));
    {
        std::lock_guard<std::mutex> hold(mutex);
        release = true;
    }
    released.notify_all();

    const QRegularExpression dropped("^\\[MIDI\\] (\\d+) messages dropped: they came faster than they could be handled$");
    // Exactly one line is expected, so the whole loss is reported as a single total.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.starting("[MIDI] ").filter(dropped).size(), 1, 10000);
    const int lost = dropped.match(rig.log.starting("[MIDI] ").filter(dropped).first()).captured(1).toInt();
    QVERIFY(lost > 0);
    // Each message is either handled or counted as lost, so the two numbers must add up to 40000.
    QTRY_COMPARE_WITH_TIMEOUT(received.load() + lost, SENT, 10000);
    // handler_thread is written by another thread under this mutex, so it is read under it too.
    std::lock_guard<std::mutex> hold(mutex);
    QVERIFY(handler_thread != std::this_thread::get_id());
}

void TestEngine::floodIsDeliveredWhileWatching()
{
    Rig rig;
    rig.system->set_port_names({"Fast"});
    rig.make();
    std::atomic<int> received{0};
    rig.engine->on_message = [&](int, int, int, const QString &, const QString &) { ++received; };
    rig.engine->start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.engine->get_connected_devices(), QStringList{"Fast"}, 10000);

    std::thread sender([&] {
        // The remainder keeps the value within 0 to 127, the range of a MIDI data byte.
        for (int i = 0; i < 10000; ++i)
            rig.system->send("Fast", {0xb0, 1, static_cast<unsigned char>(i % 128)});
    });
    // Changes the ports while the sender is running, so connecting a device overlaps with the
    // flood. Neither may disturb the other.
    rig.system->set_port_names({"Fast", "Other"});
    sender.join();
    // With a quick handler nothing may be dropped, so the count must reach the full 10000.
    QTRY_COMPARE_WITH_TIMEOUT(received.load(), 10000, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.system->live_inputs(), 3, 10000);
}

void TestEngine::backoffSchedule()
{
    Rig rig;
    rig.system->set_failing_probes(-1);
    rig.make();
    rig.attach();
    // Removes the lines of the constructor's own failed bring-up, so the counts below come from
    // the watcher alone.
    rig.log.clear();
    rig.engine->start();

    const auto retrying = [](int delay) { return QStringLiteral("[MIDI] Retrying CoreMIDI in %1s...").arg(delay); };
    QTRY_VERIFY_WITH_TIMEOUT(rig.log.starting("[MIDI] Retrying").size() >= 6, 30000);
    // Stops the watcher before the log is examined, so it no longer grows between the checks.
    rig.engine->shutdown();

    // The delay grows up to 60 and then stays there. Six waits are compared because the last three
    // show that it neither grows further nor starts over.
    const QStringList expected{retrying(5), retrying(15), retrying(30), retrying(60), retrying(60), retrying(60)};
    QCOMPARE(rig.log.starting("[MIDI] Retrying").mid(0, 6), expected);
    // "failed" goes out before every wait, and again at the end of every failed sequence.
    const QStringList events = rig.log.events();
    for (qsizetype i = 0; i < events.size(); ++i) {
        // Looking one event back is possible because a status precedes even the first wait, so a
        // retry line is not at index 0.
        if (events[i].startsWith("[MIDI] Retrying"))
            QCOMPARE(events[i - 1], QStringLiteral("status failed "));
    }
    // Between six waits lie five failed sequences, each ending with the warning.
    QVERIFY(rig.log.count(GAVE_UP) >= 5);
    // Retries the watcher makes by itself must not announce "retrying".
    QVERIFY(!rig.log.starting("status").contains(QStringLiteral("status retrying ")));
}

void TestEngine::retryWhileReadyDoesNothing()
{
    Rig rig;
    rig.make();
    rig.attach();
    const int probes = rig.system->probes();
    rig.engine->retry_midi();
    // Time for a wrongly started probe to show itself.
    QTest::qWait(50);
    QCOMPARE(rig.system->probes(), probes);
    QCOMPARE(rig.log.lines(), QStringList({attempt_lines(1).first(), INITIALIZED}));
}

void TestEngine::retryDuringBackoffPublishesReadyAtOnce()
{
    Rig rig;
    rig.system->set_failing_probes(-1);
    rig.system->set_port_names({"Pad"});
    // Back-off slices of 300 ms make the first wait 3 s long.
    rig.make(rig.options(1ms, 300ms));
    rig.attach();
    rig.engine->start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count("[MIDI] Retrying CoreMIDI in 5s..."), 1, 10000);

    // The service recovers before the request, while the watcher still sits in its first wait.
    rig.system->set_failing_probes(0);
    QElapsedTimer clock;
    clock.start();
    rig.engine->retry_midi();
    // The empty list shows that this status comes from the retry itself, before the watcher has
    // connected Pad.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({})), 1, 10000);
    // Checked only well inside the 3 s wait. On a slow machine the watcher may already have woken
    // and connected Pad, which is no error.
    if (clock.elapsed() < 1500)
        QVERIFY(rig.engine->get_connected_devices().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"Pad"})), 1, 20000);
    // After waking, the watcher must find the engine ready and not bring it up a second time.
    QCOMPARE(rig.log.count(INITIALIZED), 1);
}

void TestEngine::retryAfterShutdownDoesNothing()
{
    Rig rig;
    rig.system->set_failing_probes(-1);
    rig.make();
    rig.engine->shutdown();
    rig.log.clear();
    const int probes = rig.system->probes();
    rig.engine->retry_midi();
    // Destroying the engine before the checks makes them cover the destructor too: it may neither
    // probe nor print.
    rig.engine.reset();
    QCOMPARE(rig.system->probes(), probes);
    QVERIFY(rig.log.events().isEmpty());
}

void TestEngine::disconnectUnknownPrintsNothing()
{
    Rig rig;
    rig.make();
    rig.log.clear();
    rig.engine->disconnect_device("Nobody");
    QVERIFY(rig.log.events().isEmpty());
}

void TestEngine::disconnectErrorStillDropsTheInput()
{
    Rig rig;
    rig.start_ready({"A"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"A"})), 1, 10000);
    rig.system->set_close_throws(true);
    rig.log.clear();

    rig.engine->disconnect_device("A");
    // A failed close is reported, but the device is still dropped: the live inputs go from two to
    // the engine's own one.
    QCOMPARE(rig.log.lines(), QStringList({"[MIDI] Disconnect error for A: port cannot be closed",
                                           "[MIDI] Disconnected from: A"}));
    QCOMPARE(rig.system->live_inputs(), 1);
}

void TestEngine::shutdownWhileReadyClosesEverything()
{
    Rig rig;
    rig.start_ready({"First", "Second"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(ready({"First", "Second"})), 1, 10000);
    rig.log.clear();

    rig.engine->shutdown();
    // The list is exact: devices close in order, with no "Lost connection" line, no port list and
    // no status.
    QCOMPARE(rig.log.events(), QStringList({SHUTTING_DOWN, "[MIDI] Disconnected from: First",
                                            "[MIDI] Disconnected from: Second"}));
    QVERIFY(!rig.engine->midi_ready());
    // Here the engine's own input is closed as well, so none is left.
    QCOMPARE(rig.system->live_inputs(), 0);
    QVERIFY(rig.engine->get_ports().isEmpty());
    // After shutdown a device cannot be connected even though its port still exists in the fake.
    QVERIFY(!rig.engine->connect_device("First"));
    QVERIFY(rig.engine->get_connected_devices().isEmpty());

    rig.engine.reset();
    // The destructor must not shut down a second time, so the three events stay three.
    QCOMPARE(rig.log.events().size(), 3);
}

void TestEngine::shutdownDuringBackoffEndsTheWatcher()
{
    Rig rig;
    rig.system->set_failing_probes(-1);
    // Ten slices make up the first wait, so 500 ms each stretch it to 5 s, long enough for
    // shutdown() to fall inside it.
    rig.make(rig.options(1ms, 500ms));
    rig.attach();
    rig.engine->start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count("[MIDI] Retrying CoreMIDI in 5s..."), 1, 10000);
    rig.log.clear();

    QElapsedTimer clock;
    clock.start();
    rig.engine->shutdown();
    // The wait for the watcher is 10 s here; ending well before it means the watcher left on its own.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(rig.log.events(), QStringList{SHUTTING_DOWN});
    rig.engine.reset();
    QCOMPARE(rig.log.events(), QStringList{SHUTTING_DOWN});
}

// Supplies main(). The moc output is included below because the class with Q_OBJECT is defined in
// a source file, not in a header.
QTEST_MAIN(TestEngine)
#include "tst_engine.moc"
