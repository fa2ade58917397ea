/*
 * Runs the MIDI engine against a JACK server started for these tests, with virtual devices and
 * controllers at the other end. Printed lines and engine callbacks are turned into text and put
 * into one shared log, which the tests poll with QTRY macros until an expected entry appears or
 * the time limit passes. The server is shared too: the first test needs it absent and then starts
 * it, the following ones use it running, and the last two stop it and start it again. Many checks
 * count exact entries, so a test that fills the log clears it before it ends.
 */
#include "app/trigger_dispatch.h"
#include "engine/midi_engine.h"
#include "platform/linux/jack_feedback_output.h"
#include "platform/linux/jack_midi_service.h"
#include "support/jack_server.h"
#include "support/line_catcher.h"
#include "support/virtual_midi_controller.h"
#include "support/virtual_midi_device.h"
#include "support/service_check.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <jack/jack.h>

using namespace std::chrono_literals;

namespace {

// An upper limit in milliseconds, not a fixed wait: the polls end as soon as their condition
// holds, so a large value costs time only when something fails.
const int GENEROUS_MS = 15000;

// The log behind the checks. The mutex lets engine callbacks add entries from another thread while
// the test thread reads.
class Recorder {
public:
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
    // Counts entries equal to the whole text, unlike starting(), which matches a prefix. Both work
    // on the snapshot from events() and must not take the lock themselves, as std::mutex is not
    // recursive.
    int count(const QString &event) const { return static_cast<int>(events().count(event)); }
    QStringList starting(const QString &prefix) const
    {
        QStringList found;
        for (const QString &event : events()) {
            if (event.startsWith(prefix))
                found.append(event);
        }
        return found;
    }
    void clear()
    {
        std::lock_guard<std::mutex> hold(_mutex);
        _events.clear();
    }

private:
    mutable std::mutex _mutex;
    QStringList _events;
};

// Linux lists each thread of a process as a folder under /proc/self/task, so the number of folders
// is the number of threads.
int thread_count()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Ports of the engine's own inputs that are still registered on the server.
int engine_ports_left()
{
    // JackNoStartServer keeps the lister from launching a server of its own. With no server to
    // reach the result is -1, which a check for 0 ports does not mistake for "none left".
    jack_client_t *client = jack_client_open("korvane-test-lister", JackNoStartServer, nullptr);
    if (!client)
        return -1;
    // The colon in the pattern ends the client name, so ports of "Korvane feedback:" are not
    // counted. JACK returns NULL when nothing matches, hence the test of the pointer in the loop.
    const char **ports = jack_get_ports(client, "^Korvane:", nullptr, 0);
    int count = 0;
    while (ports && ports[count])
        ++count;
    jack_free(ports);
    jack_client_close(client);
    return count;
}

// The ports of the program's feedback client, each with what it is connected to.
QStringList feedback_ports()
{
    QStringList found;
    // A server that cannot be reached gives one "no client" entry instead of an empty list, so a
    // check that no feedback ports are left fails then.
    jack_client_t *client = jack_client_open("korvane-test-lister", JackNoStartServer, nullptr);
    if (!client)
        return {QStringLiteral("no client")};
    const char **ports = jack_get_ports(client, "^Korvane feedback:", nullptr, 0);
    for (int i = 0; ports && ports[i]; ++i) {
        QStringList connections;
        // The "all" variant is needed because these ports belong to another client;
        // jack_port_get_connections only serves ports of the calling client. An unconnected port
        // gives NULL here and ends up as "name -> " with nothing after it.
        const char **to = jack_port_get_all_connections(client, jack_port_by_name(client, ports[i]));
        for (int j = 0; to && to[j]; ++j)
            connections.append(QString::fromUtf8(to[j]));
        jack_free(to);
        found.append(QString::fromUtf8(ports[i]) + QStringLiteral(" -> ") + connections.join(QLatin1Char(',')));
    }
    jack_free(ports);
    jack_client_close(client);
    return found;
}

// Presses until the light arrives: a cycle the loaded dummy server misses loses its events.
bool press_until_lit(VirtualMidiController &pads, const std::array<unsigned char, 3> &press, const QString &light,
                     QStringList *received)
{
    // Each round presses once and then polls for up to 40 x 50 ms = 2 s before pressing again. The
    // time limit is looked at only between rounds, so the last round may run past it.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < GENEROUS_MS) {
        pads.send(press);
        // What arrives is added to the caller's list, which is not emptied here. A light left in
        // it from an earlier call ends the wait right after the first press.
        for (int i = 0; i < 40 && !received->contains(light); ++i) {
            QTest::qWait(50);
            *received += pads.take_received_text();
        }
        if (received->contains(light))
            return true;
    }
    return false;
}

// Presses until a line that the press's script run prints appears.
bool press_until_printed(VirtualMidiController &pads, const std::array<unsigned char, 3> &press,
                         const std::function<bool()> &printed)
{
    // Works in rounds of one press and up to 2 s of polling, like press_until_lit(), but asks the
    // caller's condition. A slow script can therefore be started more than once before its line
    // shows up.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < GENEROUS_MS) {
        pads.send(press);
        for (int i = 0; i < 40; ++i) {
            if (printed())
                return true;
            QTest::qWait(50);
        }
    }
    // Asked once more, as the line may have come during the last wait.
    return printed();
}

// Builds the same text as the status callback in _attach(), so the two formats must change
// together. ready({}) is "status ready " with the space at its end, and two devices a and b give
// "status ready a|b".
QString ready(const QStringList &devices)
{
    return QStringLiteral("status ready ") + devices.join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs the slots in the order they are declared here, not in the order of their
// definitions below. Moving a declaration can leave a test with the server in the wrong state.
class TestEngineJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Has to stay ahead of the other server tests: it checks the engine with no server and then
    // starts the one they use.
    void withoutServerMidiNeverComesUp();
    void deviceLifecycle();
    void namesWithColonsAndNonAscii();
    void floodOfMessages();
    void unendedSysExNeverSilencesThePort();
    void manyDevicesShareOneClient();
    void platformServiceFallsBackToJack();
    void monitorToolShowsDeviceMessages();
    void padLightsFollowTheScriptResult();
    void inputOfTheSameClientIsChosen_data();
    void inputOfTheSameClientIsChosen();
    void ownFeedbackPortsAreNoSources_data();
    void ownFeedbackPortsAreNoSources();
    void serverVanishingDropsDevices();
    void serverGoneIsToldApartAndTakenBack();
    void cleanupTestCase();

private:
    MidiEngineOptions _options(std::shared_ptr<MidiService> service);
    void _attach(MIDIEngine &engine);

    // Engine callbacks write here through a captured this, so the log has to outlive the engines;
    // as a member it does, since the engines are local to the tests.
    Recorder _log;
    std::unique_ptr<JackServer> _server;
};

// Printed lines go into the same log as the callbacks of _attach(), which makes the order between
// the two kinds checkable.
MidiEngineOptions TestEngineJack::_options(std::shared_ptr<MidiService> service)
{
    MidiEngineOptions options;
    options.service = std::move(service);
    options.print = [this](const QString &line) { _log.add(line); };
    // Keeps the retries at start short. The printed retry line says 2.0s all the same.
    options.retry_delay = 10ms;
    return options;
}

// Sets the callbacks that log messages, port lists and states. The tests call it before start(),
// so that nothing reported from then on is missed.
void TestEngineJack::_attach(MIDIEngine &engine)
{
    engine.on_message = [this](int status, int note, int velocity, const QString &timestamp, const QString &device) {
        // The two texts are passed to one arg() call, which replaces both in a single pass;
        // chained calls would take a "%1" inside a timestamp or name for a place marker.
        _log.add(QStringLiteral("message %1 %2 %3 %4 %5").arg(status).arg(note).arg(velocity).arg(timestamp, device));
    };
    engine.on_ports_changed = [this](const QStringList &ports) {
        _log.add(QStringLiteral("ports ") + ports.join(QLatin1Char('|')));
    };
    engine.on_midi_status_changed = [this](const QString &status, const QStringList &devices) {
        _log.add(QStringLiteral("status %1 %2").arg(status, devices.join(QLatin1Char('|'))));
    };
}

void TestEngineJack::initTestCase()
{
    // Only made here, not started: the first engine test needs a time without a server, but the
    // name is already needed for the environment.
    _server = std::make_unique<JackServer>();
    // Clients made before the server starts must look for this server, not a default one.
    qputenv("JACK_DEFAULT_SERVER", _server->name().toUtf8());
}

void TestEngineJack::withoutServerMidiNeverComesUp()
{
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    QVERIFY(!engine.midi_ready());
    // Compared without waiting, because the constructor has used up its retries by the time it
    // returns: five retry lines, then one warning.
    QCOMPARE(_log.count("[MIDI] CoreMIDI not ready. Retrying in 2.0s..."), 5);
    QCOMPARE(_log.count("[MIDI] WARNING: CoreMIDI failed to initialize after all retries."), 1);

    const JackServer::Outcome outcome = _server->start();
    // A machine that cannot run JACK is told apart from a server that failed to start, which fails
    // the test with the server's error text.
    if (outcome == JackServer::CannotRun)
        SERVICE_UNAVAILABLE("JACK cannot run on this machine: " + _server->error());
    QVERIFY2(outcome == JackServer::Started, qPrintable(_server->error()));

    _attach(engine);
    // The same engine that gave up above must come up now, without being made anew.
    engine.retry_midi();
    QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({})), 1, GENEROUS_MS);
    QVERIFY(engine.midi_ready());
    engine.shutdown();
    _log.clear();
}

void TestEngineJack::deviceLifecycle()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    VirtualMidiDevice pads(QStringLiteral("Korvane Test Pads"));
    const QString name = pads.port_name();
    // Taken once the virtual device exists, since threads of its JACK client would otherwise count
    // as left over by the engine. The device is still alive at the comparison after the inner
    // scope.
    const int threads_before = thread_count();
    {
        MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
        QVERIFY(engine.midi_ready());
        _attach(engine);
        engine._notify_status();
        engine.start();

        QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({name})), 1, GENEROUS_MS);
        // mid(6) drops the six characters of "ports ", and the rest is split into names so that a
        // whole name is compared, not a part of one.
        QVERIFY(_log.starting("ports ").last().mid(6).split('|').contains(name));
        QVERIFY(_log.count("[MIDI] Connected to: " + name) == 1);

        pads.send({144, 36, 100});
        QTRY_COMPARE_WITH_TIMEOUT(_log.starting("message").size(), 1, GENEROUS_MS);
        // The time of day differs from run to run, so only its shape is checked. The name is
        // escaped because it may hold characters with a meaning in a pattern.
        const QRegularExpression shape("^message 144 36 100 \\d\\d:\\d\\d:\\d\\d " + QRegularExpression::escape(name) + "$");
        QVERIFY2(shape.match(_log.starting("message").first()).hasMatch(), qPrintable(_log.starting("message").first()));

        // Program Change, two bytes, is delivered with 0 as its third value.
        pads.send({0xc0, 5});
        pads.send({128, 36, 0});
        // The log was not cleared after the Note On, so three is the total: the note, the Program
        // Change (0xc0 is 192) and the Note Off.
        QTRY_COMPARE_WITH_TIMEOUT(_log.starting("message").size(), 3, GENEROUS_MS);
        QVERIFY(_log.starting("message").at(1).startsWith("message 192 5 0 "));
        QVERIFY(_log.starting("message").last().startsWith("message 128 36 0 "));

        _log.clear();
        pads.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({})), 1, GENEROUS_MS);
        // The order is part of the check: the two printed lines come first, then the port list
        // without the device, and the status waited for above can only follow them.
        const QStringList unplugged = _log.events();
        QCOMPARE(unplugged.mid(0, 2), QStringList({"[MIDI] Lost connection to: " + name,
                                                   "[MIDI] Disconnected from: " + name}));
        QVERIFY(unplugged.at(2).startsWith("ports "));
        QVERIFY(!unplugged.at(2).contains(name));
        QCOMPARE(engine.get_connected_devices(), QStringList());

        _log.clear();
        pads.plug();
        QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({name})), 1, GENEROUS_MS);
        QCOMPARE(_log.count("[MIDI] Connected to: " + name), 1);
        // The device's new port may pass its first message before the connection takes effect
        // in the server's cycle, as a pad pressed at the moment it is plugged in would: sent
        // again until one arrives.
        QElapsedTimer waited;
        waited.start();
        // Any number of copies may arrive in the end, so the check after the loop asks for at
        // least one, not for exactly one.
        while (_log.starting("message 176 7 64").isEmpty() && waited.elapsed() < GENEROUS_MS) {
            pads.send({176, 7, 64});
            QTest::qWait(500);
        }
        QVERIFY(!_log.starting("message 176 7 64").isEmpty());

        _log.clear();
        engine.shutdown();
        // The whole log is compared, and at once: shutdown() has to print these two lines in this
        // order before it returns and must report no port or status change.
        QCOMPARE(_log.events(), QStringList({"[MIDI] Shutting down MIDI Engine...",
                                             "[MIDI] Disconnected from: " + name}));
        // Also fails with -1 if the server cannot be asked.
        QCOMPARE(engine_ports_left(), 0);
    }
    // The engine is destroyed at the end of the scope above. The count is polled, as a thread can
    // stay listed for a moment while it ends.
    QTRY_COMPARE_WITH_TIMEOUT(thread_count(), threads_before, GENEROUS_MS);
    _log.clear();
}

void TestEngineJack::namesWithColonsAndNonAscii()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    // JACK joins client and port with a colon, so a port called "out:1" puts a second one into the
    // full name. Splitting at the last colon would cut it in the wrong place.
    VirtualMidiDevice device(QStringLiteral("Pädé ♫ Bank"), QStringLiteral("out:1"));
    const QString name = device.port_name();
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    _attach(engine);
    engine.start();
    QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({name})), 1, GENEROUS_MS);
    device.send({153, 40, 1});
    QTRY_VERIFY_WITH_TIMEOUT(!_log.starting("message 153 40 1").isEmpty(), GENEROUS_MS);
    // The leading space makes the match cover the whole device name and not just the end of a
    // longer one.
    QVERIFY(_log.starting("message 153 40 1").first().endsWith(" " + name));
    engine.shutdown();
    _log.clear();
}

// A system exclusive message whose end byte never comes is ended by the next status
// byte: the Note On after it arrives.
void TestEngineJack::unendedSysExNeverSilencesThePort()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    VirtualMidiDevice synth(QStringLiteral("Korvane Test Synth"));
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    _attach(engine);
    engine.start();
    QTRY_COMPARE_WITH_TIMEOUT(engine.get_connected_devices(), QStringList{synth.port_name()}, GENEROUS_MS);
    // The message is begun with 0xF0 and carried on by a second piece without a status byte.
    // Neither holds the end byte 0xF7, so the 144 that follows is what ends it.
    synth.send({0xF0, 0x41, 0x10, 0x42});
    synth.send({0x12, 0x40});
    synth.send({144, 60, 90});
    QTRY_COMPARE_WITH_TIMEOUT(_log.starting("message 144 60 90").size(), 1, GENEROUS_MS);
    // A complete message this time, ended by 0xF7, to show that the port also goes on after a
    // regular one.
    synth.send({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    synth.send({176, 1, 2});
    QTRY_COMPARE_WITH_TIMEOUT(_log.starting("message 176 1 2").size(), 1, GENEROUS_MS);
    // Only the Note On and the Control Change are counted: no part of either system exclusive
    // message reaches on_message.
    QCOMPARE(_log.starting("message").size(), 2);
    engine.shutdown();
    _log.clear();
}

// Every device is a port of one client of the program, so many devices never use up
// the server's clients.
void TestEngineJack::manyDevicesShareOneClient()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    std::vector<std::unique_ptr<VirtualMidiDevice>> devices;
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        devices.push_back(std::make_unique<VirtualMidiDevice>(QStringLiteral("Korvane Test Many %1").arg(i)));
        names << devices.back()->port_name();
    }
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    _attach(engine);
    engine.start();
    QTRY_COMPARE_WITH_TIMEOUT(engine.get_connected_devices().size(), 20, GENEROUS_MS);
    // Client names are unique on a JACK server, so twenty ports under "Korvane:" belong to one
    // client. A second client would have another name and its ports would not match.
    QCOMPARE(engine_ports_left(), 20);
    // A cycle the loaded server misses loses its events: the note is sent until one arrives.
    QElapsedTimer waited;
    waited.start();
    while (_log.starting("message 144 1 1").isEmpty() && waited.elapsed() < GENEROUS_MS) {
        devices.back()->send({144, 1, 1});
        QTest::qWait(200);
    }
    QVERIFY2(!_log.starting("message 144 1 1").isEmpty(), qPrintable(_server->output()));
    // The note came from the last device, so the message has to carry that device's name although
    // all the inputs share a client.
    QVERIFY(_log.starting("message 144 1 1").first().endsWith(" " + names.last()));
    engine.shutdown();
    QCOMPARE(engine_ports_left(), 0);
    _log.clear();
}

void TestEngineJack::floodOfMessages()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    VirtualMidiDevice fader(QStringLiteral("Korvane Test Fader"));
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    // Atomics, as the handler can run outside the test thread. This test counts in its own handler
    // and does not use _attach(), so no text is built or logged for the thousands of messages.
    std::atomic<int> received{0};
    std::atomic<bool> marker{false};
    engine.on_message = [&](int status, int, int, const QString &, const QString &) {
        ++received;
        // Stays true once a Note On has come, whatever follows it.
        marker = marker || status == 144;
    };
    engine.start();
    QTRY_COMPARE_WITH_TIMEOUT(engine.get_connected_devices(), QStringList{fader.port_name()}, GENEROUS_MS);

    // 10,000 messages in about a second, in bursts the sender's buffer always holds.
    for (int burst = 0; burst < 1000; ++burst) {
        // The remainder keeps the value a valid data byte of 0 to 127: burst 125 with i = 5 gives
        // 130, which is sent as 2.
        for (int i = 0; i < 10; ++i)
            fader.send({176, 1, static_cast<unsigned char>((burst + i) % 128)});
        std::this_thread::sleep_for(1ms);
    }
    // A cycle the server misses on a busy machine loses its events, so only most must arrive;
    // what matters is that the engine keeps up and stays whole.
    QTRY_VERIFY_WITH_TIMEOUT(received.load() >= 9000, GENEROUS_MS);
    QCOMPARE(engine.get_connected_devices(), QStringList{fader.port_name()});
    // The flood holds only status 176, so a 144 can only be this note. It shows that messages
    // still come through after the flood.
    fader.send({144, 127, 127});
    QTRY_VERIFY2_WITH_TIMEOUT(marker.load(), qPrintable(QString("%1 received; server said:\n%2").arg(received.load()).arg(_server->output())), GENEROUS_MS);
    engine.shutdown();
    _log.clear();
}

void TestEngineJack::platformServiceFallsBackToJack()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        QSKIP("this machine has an ALSA sequencer, which comes first");
    VirtualMidiDevice keys(QStringLiteral("Korvane Test Keys"));
    // With no service given, the engine takes the platform's own choice, which the checks below
    // expect to be JACK.
    MidiEngineOptions options = _options(nullptr);
    MIDIEngine engine(options);
    QVERIFY(engine.midi_ready());
    QCOMPARE(platform_midi_service()->library_api(), RtMidi::UNIX_JACK);
    QCOMPARE(engine.service_name(), QStringLiteral("JACK"));
    _attach(engine);
    engine.start();
    QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({keys.port_name()})), 1, GENEROUS_MS);
    engine.shutdown();
    _log.clear();
}

void TestEngineJack::monitorToolShowsDeviceMessages()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        QSKIP("this machine has an ALSA sequencer, which the tool would use instead");
    const QString tool = QStringLiteral(KORVANE_BIN_DIR "/korvane-midi-monitor");
    if (!QFile::exists(tool))
        QSKIP("korvane-midi-monitor is not built");

    VirtualMidiDevice pads(QStringLiteral("Korvane Monitor Pads"));
    QProcess monitor;
    monitor.setProcessChannelMode(QProcess::MergedChannels);
    monitor.start(tool, QStringList());
    QString output;
    // readAll() empties the process's buffer, so the text is gathered in output. A line that
    // arrives in two parts is then still found whole by a later poll.
    const auto read = [&] {
        output += QString::fromUtf8(monitor.readAll());
        return output;
    };
    QTRY_VERIFY_WITH_TIMEOUT(read().contains("MIDI ready: " + pads.port_name()), GENEROUS_MS);

    pads.send({144, 36, 100});
    const QRegularExpression row("\\d\\d:\\d\\d:\\d\\d +NOTE ON +36 \\(C2\\) +Velocity: 100 +" +
                                 QRegularExpression::escape(pads.port_name()));
    QTRY_VERIFY_WITH_TIMEOUT(row.match(read()).hasMatch(), GENEROUS_MS);

    // Sends SIGTERM on Unix. The tool has to handle it and leave with code 0; dying from the
    // signal would show up as a crash exit.
    monitor.terminate();
    QVERIFY(monitor.waitForFinished(GENEROUS_MS));
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);
    QVERIFY2(read().contains("[MIDI] Shutting down MIDI Engine...\n[MIDI] Disconnected from: " + pads.port_name()),
             qPrintable(output));
}

// A controller with pads and lights: each press runs a real script, and its result comes
// back to the controller's own input as the same kind of message on the same channel.
void TestEngineJack::padLightsFollowTheScriptResult()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    VirtualMidiController pads(QStringLiteral("Korvane Light Pads"));
    // Made without an input of its own, so a light meant for it has nowhere to go.
    VirtualMidiController dark(QStringLiteral("Korvane Dark Pads"), false);
    QVERIFY(pads.open() && dark.open());
    LineCatcher lines;
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    TriggerDispatch dispatch;
    std::atomic<int> dark_sends{0};
    // Counts the lights meant for the dark pads before passing them on. This shows that presses
    // are still handled when nothing more is printed about them.
    dispatch.send_feedback = [feedback = engine.feedback(), &dark_sends](const QString &device, const MidiBytes &message) {
        dark_sends += device.startsWith(QStringLiteral("Korvane Dark Pads")) ? 1 : 0;
        feedback->send(device, message);
    };
    {
        // The list is replaced and mappings_changed() is called under one hold of the lock, so no
        // dispatch that takes the lock sees the new list before the change is announced.
        QMutexLocker lock(&dispatch._dispatch_lock);
        // One mapping for each kind of result: 64 is sent as it is, true becomes 127, false
        // becomes 0, text and a failing script give no light, and the CC script returns the value
        // passed to it.
        dispatch.mappings = mappings_from_profile(Json::parse(R"({"mappings": [
            {"type": "NOTE ON", "trigger": 36, "script": "return 64", "feedback": true},
            {"type": "NOTE ON", "trigger": 37, "script": "return true", "feedback": true},
            {"type": "NOTE ON", "trigger": 38, "script": "return false", "feedback": true},
            {"type": "NOTE ON", "trigger": 39, "script": "return \"muted\"", "feedback": true},
            {"type": "NOTE ON", "trigger": 40, "script": "error \"broken\"", "feedback": true},
            {"type": "CC", "trigger": 7, "script": "return midi_value", "feedback": true, "pass_value": true}]})"));
        dispatch.mappings_changed();
    }
    engine.on_message = [&dispatch](int status, int note, int velocity, const QString &timestamp, const QString &device) {
        dispatch.handle_midi_input(status, note, velocity, timestamp, device);
    };
    engine.start();
    QTRY_COMPARE_WITH_TIMEOUT(engine.get_connected_devices().size(), 2, GENEROUS_MS);

    QStringList received;
    // 0x91 is 145, a Note On on the second channel. The light keeps status and note, and the
    // press's velocity 100 gives way to the script's 64.
    QVERIFY2(press_until_lit(pads, {0x91, 36, 100}, "145 36 64", &received), qPrintable(lines.lines().join('\n')));
    QVERIFY(press_until_lit(pads, {0x91, 37, 100}, "145 37 127", &received));
    QVERIFY(press_until_lit(pads, {0x91, 38, 100}, "145 38 0", &received));
    QVERIFY(press_until_lit(pads, {0xB2, 7, 99}, "178 7 99", &received));
    // One client, one port for the one device with an input, connected to that input;
    // the lights never come back in as presses.
    QCOMPARE(feedback_ports(), QStringList{"Korvane feedback:out 1 -> " + pads.input_name()});
    // Leaves time for a feedback port wrongly taken for a device to show up in the list; read at
    // once, the list could miss it.
    QTest::qWait(1500);
    QStringList connected = engine.get_connected_devices();
    // Sorted because the order in which devices connect is not fixed; "Dark" then comes before
    // "Light".
    connected.sort();
    QCOMPARE(connected, (QStringList{dark.output_name(), pads.output_name()}));

    const QString text_line = QStringLiteral("[MIDI] No light sent: the script's result \"muted\" is not a whole number "
                                             "0 to 127, true or false");
    QVERIFY(press_until_printed(pads, {0x91, 39, 100}, [&] { return lines.lines().contains(text_line); }));
    QVERIFY(press_until_printed(pads, {0x91, 40, 100}, [&] {
        return !lines.starting_with(QStringLiteral("[AppleScript] Async result: FAILED - ")).isEmpty();
    }));
    // A light that comes after both: nothing came for the text or the failure.
    received.clear();
    // The list had to be emptied first: the "145 37 127" from the earlier press would otherwise
    // end the wait at once and prove nothing.
    QVERIFY(press_until_lit(pads, {0x91, 37, 1}, "145 37 127", &received));
    QVERIFY2(received.filter(QRegularExpression("^145 (39|40) ")).isEmpty(), qPrintable(received.join(',')));
    QCOMPARE(lines.lines().count(text_line), 1);

    // A device without an input of its name: one line, however often it is pressed.
    const QString dark_line = "[MIDI] No light sent to " + dark.output_name() + ": it has no MIDI input of its name";
    QVERIFY(press_until_printed(dark, {0x90, 36, 100}, [&] { return _log.count(dark_line) == 1; }));
    // Three more sends prove that further presses got as far as the feedback, so the line staying
    // single is not for want of presses.
    const int sends_before = dark_sends.load();
    QVERIFY(press_until_printed(dark, {0x90, 36, 100}, [&] { return dark_sends.load() >= sends_before + 3; }));
    QCOMPARE(_log.count(dark_line), 1);
    QCOMPARE(feedback_ports().size(), 1);

    engine.shutdown();
    QVERIFY(feedback_ports().isEmpty());
    // The engine is shut down first, so that no new press reaches the dispatch while it is being
    // stopped.
    QVERIFY(dispatch.stop_dispatch(std::chrono::milliseconds(GENEROUS_MS)));
    _log.clear();
}

void TestEngineJack::inputOfTheSameClientIsChosen_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("chosen");
    // The client is the part before the first colon, so "Pads:out" fits "Pads:midi in" although
    // the port names differ.
    QTest::newRow("the one input of the client") << "Pads:out" << QStringList{"Other:in", "Pads:midi in"} << "Pads:midi in";
    // Both inputs are ports of the client "a2j", so the client alone does not decide; the rest of
    // the name has to point to Pads, with "playback" in place of "capture".
    QTest::newRow("named like the output")
        << "a2j:Pads (capture): Pads MIDI 1"
        << QStringList{"a2j:Keys (playback): Keys MIDI 1", "a2j:Pads (playback): Pads MIDI 1"}
        << "a2j:Pads (playback): Pads MIDI 1";
    // Both inputs belong to Box, and the number settles it: "out 2" goes with "in 2".
    QTest::newRow("out and in") << "Box:out 2" << QStringList{"Box:in 1", "Box:in 2"} << "Box:in 2";
    // "Padsy" begins with "Pads" but is another client, so whole client names must be compared. An
    // empty result means that no input was found.
    QTest::newRow("none of its client") << "Pads:out" << QStringList{"Padsy:in", "Other:in"} << QString();
}

void TestEngineJack::ownFeedbackPortsAreNoSources_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("own");
    QTest::newRow("ours") << "Korvane feedback:out 1" << true;
    // JACK appends a dash and a number to a client name that is already taken, so this form has to
    // count as the program's own too.
    QTest::newRow("ours, renamed by the server") << "Korvane feedback-01:out 3" << true;
    QTest::newRow("the input hub") << "Korvane:in 1" << false;
    // This row and the next bound the match: after "Korvane feedback" only the colon, or a dash
    // with digits before it, is accepted.
    QTest::newRow("a device named alike") << "Korvane feedbacks:out" << false;
    QTest::newRow("a device with a dash") << "Korvane feedback-x:out" << false;
}

void TestEngineJack::ownFeedbackPortsAreNoSources()
{
    QFETCH(QString, port);
    QFETCH(bool, own);
    QCOMPARE(JackFeedbackOutput::is_own_port(port.toUtf8().constData()), own);
}

void TestEngineJack::inputOfTheSameClientIsChosen()
{
    QFETCH(QString, device);
    QFETCH(QStringList, inputs);
    QFETCH(QString, chosen);
    // A plain function of names, so this test needs no running server, and neither does the one
    // for the program's own ports.
    QCOMPARE(JackFeedbackOutput::input_of(device, inputs), chosen);
}

// Last, as it stops the server the other tests share.
void TestEngineJack::serverVanishingDropsDevices()
{
    if (!_server->running())
        SERVICE_UNAVAILABLE(QStringLiteral("JACK cannot run on this machine"));
    auto pads = std::make_unique<VirtualMidiDevice>(QStringLiteral("Korvane Doomed Pads"));
    const QString name = pads->port_name();
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    _attach(engine);
    engine.start();
    QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({name})), 1, GENEROUS_MS);

    _server->stop();
    QTRY_COMPARE_WITH_TIMEOUT(_log.count("[MIDI] Disconnected from: " + name), 1, GENEROUS_MS);
    QVERIFY(engine.get_connected_devices().isEmpty());
    // Losing the server does not take readiness back, so midi_ready() must not be read as a sign
    // that the server is still running.
    QVERIFY(engine.midi_ready());
    // The virtual device's own client died with the server; RtMidi cannot close it.
    static_cast<void>(pads.release());
    engine.shutdown();
    _log.clear();
}

// After the server vanished: a server that stops is "gone", not a service with no device,
// and once it runs again the engine takes it back by itself and finds new devices.
void TestEngineJack::serverGoneIsToldApartAndTakenBack()
{
    // The test before this one left the server stopped.
    const JackServer::Outcome outcome = _server->start();
    if (outcome == JackServer::CannotRun)
        SERVICE_UNAVAILABLE("JACK cannot run on this machine: " + _server->error());
    QVERIFY2(outcome == JackServer::Started, qPrintable(_server->error()));
    MIDIEngine engine(_options(std::make_shared<JackMidiService>()));
    QVERIFY(engine.midi_ready());
    QCOMPARE(engine.service_name(), QStringLiteral("JACK"));
    _attach(engine);
    engine.start();
    engine._notify_status();
    QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({})), 1, GENEROUS_MS);

    _server->stop();
    // The space at the end belongs to the text: the device list after the state is empty.
    QTRY_COMPARE_WITH_TIMEOUT(_log.count("status gone "), 1, GENEROUS_MS);
    QCOMPARE(_log.count("[MIDI] The MIDI service (JACK) went away; waiting for it to come back."), 1);

    QCOMPARE(_server->start(), JackServer::Started);
    // Two, because the log still holds the "ready" from before the stop; clearing it in between
    // would break this count.
    QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({})), 2, GENEROUS_MS);
    QCOMPARE(_log.count("[MIDI] The MIDI service (JACK) is back."), 1);
    // Made only after the restart, since a client opened earlier would not have survived the stop.
    VirtualMidiDevice pads(QStringLiteral("Korvane Returning Pads"));
    QTRY_COMPARE_WITH_TIMEOUT(_log.count(ready({pads.port_name()})), 1, GENEROUS_MS);
    engine.shutdown();
    _log.clear();
}

void TestEngineJack::cleanupTestCase()
{
    _server.reset();
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestEngineJack)
#include "tst_engine_jack.moc"
