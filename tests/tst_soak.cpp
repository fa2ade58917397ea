// A long run of the whole controller over a real (dummy) JACK server: mixed traffic at
// 100 messages a second while the device is unplugged and plugged in again every 20 s and
// a mapping is edited and saved every 10 s. Afterwards memory has not grown beyond noise,
// no thread or child process is left beyond the running ones, the engine holds one
// connection for the one device, and the profile on disk holds every saved edit.
//
// It runs only when KORVANE_SOAK_SECONDS is set (CI runs 120 s once; the long version is
// 1800 s), so the ordinary suite stays quick.
#include "app/app_controller.h"
#include "engine/midi_engine.h"
#include "support/test_support.h"
#include "support/service_check.h"
#include "utils/applescript.h"
#include "utils/config.h"
#include "utils/console.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <RtMidi.h>

#include <atomic>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// A long soak outlasts QtTest's watchdog of 5 minutes per test function; it is read once,
// before the first test function, so it is set before main.
[[maybe_unused]] const bool watchdog_lengthened = [] {
    const int seconds = qEnvironmentVariableIntValue("KORVANE_SOAK_SECONDS");
    if (seconds > 0 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((seconds + 300) * 1000));
    return true;
}();

long resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

int thread_count()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Children of this process other than the given one (the JACK server).
int children_besides(qint64 server)
{
    int count = 0;
    const QString self = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toLongLong() <= 0 || pid.toLongLong() == server)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            ++count;
    }
    return count;
}

Json record(const char *type, int trigger, const std::string &name, bool pass_value = false)
{
    Json mapping{{"name", name}, {"type", type}, {"trigger", trigger}, {"script", "beep"},
                 {"device", ""}, {"device_locked", false}};
    if (pass_value)
        mapping["pass_value"] = true;
    return mapping;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void mixed_traffic_with_replugging_and_edits();
};

void SoakTest::mixed_traffic_with_replugging_and_edits()
{
    const int seconds = qEnvironmentVariableIntValue("KORVANE_SOAK_SECONDS");
    if (seconds <= 0)
        QSKIP("set KORVANE_SOAK_SECONDS to run the soak");

    TempHome home;
    QTemporaryDir tools;
    const QString tool = tools.filePath(QStringLiteral("osascript"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    set_script_tool_paths(tool, tool);
    std::atomic<int> runs{0};
    set_line_sink([&runs](const QString &line) {
        if (line.startsWith(QLatin1String("[AppleScript] Async trigger")))
            ++runs;
    });
    const auto restore = qScopeGuard([] { set_line_sink({}); });

    const QString server_name = QStringLiteral("korvane-soak-%1").arg(::getpid());
    qputenv("JACK_DEFAULT_SERVER", server_name.toUtf8());
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral("jackd"), {QStringLiteral("-n"), server_name, QStringLiteral("-d"),
                                           QStringLiteral("dummy"), QStringLiteral("-r"), QStringLiteral("48000"),
                                           QStringLiteral("-p"), QStringLiteral("256")});
    if (!server.waitForStarted(10000))
        SERVICE_UNAVAILABLE(QStringLiteral("jackd cannot be started here"));
    const auto stop_server = qScopeGuard([&server] {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
    });

    auto device = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Soak Device");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            try {
                device->openVirtualPort("Soak Pad");
                return true;
            } catch (const RtMidiError &) {
                device = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Soak Device");
                return false;
            }
        }(),
        20000);

    Json profile = default_profile();
    for (Json mapping : {record("NOTE ON", 36, "pad"), record("NOTE OFF", 36, "pad off"), record("CC", 7, "fader", true)})
        profile["mappings"].push_back(mapping);
    QVERIFY(save_profile(profile));

    AppController controller(qApp);
    const auto connected = [&controller] {
        const QStringList devices = controller.midi->get_connected_devices();
        return devices.size() == 1 && devices.first().contains(QLatin1String("Soak Pad"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(connected(), 20000);

    // The first seconds fill caches and pools; growth is measured from there.
    QTest::qWait(2000);
    const long memory_before = resident_kib();
    const int threads_before = thread_count();

    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    int edits = 0;
    bool plugged = true;
    const std::vector<std::vector<unsigned char>> traffic{
        {0x90, 36, 100}, {0x80, 36, 0}, {0xB0, 7, 0}, {0xE0, 0, 64}, {0x99, 36, 0}, {0xB3, 7, 127}};
    while (clock.elapsed() < seconds * 1000LL) {
        const qint64 now = clock.elapsed();
        // Unplugged for 2 s of every 20 s.
        const bool want_plugged = now % 20000 < 18000;
        if (want_plugged != plugged) {
            plugged = want_plugged;
            if (plugged)
                device->openVirtualPort("Soak Pad");
            else
                device->closePort();
        }
        if (now / 10000 > edits) {
            ++edits;
            const int index = edits % 3;
            Json edited = controller.mappings[static_cast<std::size_t>(index)].record;
            edited["name"] = "edit " + std::to_string(edits);
            {
                QMutexLocker lock(&controller._dispatch_lock);
                controller.mappings[static_cast<std::size_t>(index)] = make_mapping(edited);
                controller.mappings_changed();
            }
            controller.save_and_refresh();
        }
        // One message every 10 ms; those due while unplugged are simply not sent.
        for (; sent < now / 10; ++sent) {
            std::vector<unsigned char> message = traffic[static_cast<std::size_t>(sent) % traffic.size()];
            if (message[0] == 0xB0)
                message[2] = static_cast<unsigned char>(sent % 128);
            if (plugged)
                device->sendMessage(&message);
        }
        QTest::qWait(5);
    }
    device->closePort();
    QVERIFY(edits >= 1);
    QVERIFY2(runs > 0, "no mapping ever ran");

    // What is left once the last scripts are over.
    QTRY_VERIFY_WITH_TIMEOUT(thread_count() <= threads_before, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(children_besides(server.processId()), 0, 20000);
    device->openVirtualPort("Soak Pad");
    QTRY_VERIFY_WITH_TIMEOUT(connected(), 20000);
    const long memory_after = resident_kib();
    qInfo("memory %ld KiB after warm-up, %ld KiB after %d s; %d threads; %d edits, %d runs", memory_before,
          memory_after, seconds, thread_count(), edits, runs.load());
    // Allocator noise stays within a few MiB; a leak per message or per re-plug would not.
    QVERIFY2(memory_after - memory_before < 8 * 1024, "memory grew over the run");

    const Json saved = load_profile();
    QVERIFY(saved == controller.profile);
    for (int index = 0; index < 3; ++index) {
        const int last_edit = edits - ((edits - index) % 3 + 3) % 3;
        if (last_edit >= 1)
            QCOMPARE(record_text(saved["mappings"][static_cast<std::size_t>(index)], "name"),
                     QStringLiteral("edit %1").arg(last_edit));
    }
    controller.shutdown();
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
