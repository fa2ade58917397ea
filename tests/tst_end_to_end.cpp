// The program's main job over real MIDI: a private JACK server, a virtual device, the
// controller with the platform's own MIDI, and a script runner that only records.
#include "app/app_controller.h"
#include "engine/midi_engine.h"
#include "support/fake_script_tools.h"
#include "support/jack_server.h"
#include "support/test_support.h"
#include "support/virtual_midi_device.h"
#include "support/service_check.h"
#include "ui/dropdown_button.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "utils/console.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <memory>
#include <mutex>

namespace {

// Upper bound for each wait, not a fixed delay: the polling macros return as soon as the condition
// holds, so only a failing run spends all of it.
constexpr int GENEROUS_MS = 20000;

// Gives a mapping tied to no device. A test needing more assigns extra keys to the returned
// object, as the fader and locked mappings do.
Json mapping(const char *name, const char *type, int trigger, const char *script)
{
    return Json{{"name", name}, {"type", type}, {"trigger", trigger}, {"script", script},
                {"device", ""}, {"device_locked", false}};
}

// Called before the controller is built, so the profile is already on disk by then; QFile's
// destructor closes and flushes it on return.
void write_profile(const Json &mappings)
{
    QFile file(PROFILE_PATH());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(Json{{"mappings", mappings}}.dump(4)));
}

// Lines printed from any thread, kept in order.
class PrintedLines {
public:
    // The sink captures this object's address, so the object must stay in place while it is
    // installed.
    PrintedLines()
    {
        set_line_sink([this](const QString &line) {
            std::lock_guard<std::mutex> hold(mutex_);
            lines_.append(line);
        });
    }
    // The destructor body runs before the members are destroyed, so the sink is replaced while the
    // mutex and the list still exist.
    ~PrintedLines() { set_line_sink({}); }
    PrintedLines(const PrintedLines &) = delete;
    PrintedLines &operator=(const PrintedLines &) = delete;

    // Returns a copy built under the lock, so a test can poll it while other threads go on
    // printing.
    QStringList starting(const QString &prefix) const
    {
        std::lock_guard<std::mutex> hold(mutex_);
        QStringList found;
        for (const QString &line : lines_) {
            if (line.startsWith(prefix))
                found.append(line);
        }
        return found;
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

// A trigger line is this prefix, then the script, then three dots: script "first" gives
// "...trigger: first...".
const QString TRIGGER = QStringLiteral("[AppleScript] Async trigger: ");

} // namespace

// One JACK server serves the whole run, while each test makes its own home directory and device,
// so mappings and log rows don't carry over.
class TestEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<JackServer> jack_;

private slots:
    void initTestCase()
    {
        jack_ = std::make_unique<JackServer>();
        if (jack_->start() != JackServer::Started)
            SERVICE_UNAVAILABLE(QStringLiteral("no JACK server for the end-to-end tests: ") + jack_->error());
    }

    void cleanupTestCase() { jack_.reset(); }

    void mappings_fire_from_a_virtual_device()
    {
        // The home, the script tools and the line recorder are declared before the controller, so
        // they are destroyed after it and outlast whatever it does while closing.
        TempHome home;
        FakeScriptTools tools;
        Json fader = mapping("Fader", "CC", 7, "second");
        fader["pass_value"] = true;
        fader["cc_min"] = 64;
        fader["cc_max"] = 127;
        Json locked = mapping("Elsewhere", "NOTE ON", 38, "locked");
        locked["device"] = "Some Other Device";
        locked["device_locked"] = true;
        write_profile(Json::array({mapping("Pad", "NOTE ON", 36, "first"), fader, locked}));
        PrintedLines printed;

        AppController controller(qApp);
        // The Live Monitor builds its rows only while it can be seen.
        controller.window->show();
        QLabel *status = controller.window->status_label;
        VirtualMidiDevice pad(QStringLiteral("Korvane E2E Pad"));
        // Nothing may be sent before the controller has connected to the port, or the message
        // could be missed.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("1 device connected"), GENEROUS_MS);
        QCOMPARE(status->toolTip(), pad.port_name());

        // Status 0x90 is a note on for channel 1, followed by note 36 and velocity 100. The script
        // starts asynchronously, so the result is polled for.
        pad.send({0x90, 36, 100});
        QTRY_COMPARE_WITH_TIMEOUT(tools.runs(), QStringList{"first"}, GENEROUS_MS);

        // Below the range, then inside it.
        pad.send({0xB0, 7, 63});
        // 63 falls just under cc_min and must not fire; 100 lies within 64 to 127, and pass_value
        // puts it in a line ahead of the script.
        pad.send({0xB0, 7, 100});
        QTRY_VERIFY_WITH_TIMEOUT(tools.runs().contains(QStringLiteral("set midi_value to 100\nsecond")), GENEROUS_MS);

        // The locked mapping listens to another device only. Triggers are printed in the
        // order the messages are dispatched, so once the note after it has fired, the
        // locked one has had its chance.
        pad.send({0x90, 38, 100});
        pad.send({0x90, 36, 90});
        // The two expected lines are the two notes on 36; the fader's run is not counted under
        // this prefix. Had the locked mapping fired, its line would sit at index 1, ahead of the
        // second "first".
        QTRY_COMPARE_WITH_TIMEOUT(printed.starting(TRIGGER).size(), 2, GENEROUS_MS);
        QCOMPARE(printed.starting(TRIGGER).value(1), TRIGGER + QStringLiteral("first..."));
        QTRY_COMPARE_WITH_TIMEOUT(tools.runs().count(QStringLiteral("first")), 2, GENEROUS_MS);
        QVERIFY(!tools.runs().contains(QStringLiteral("locked")));
        // filter() matches substrings, so it finds "second" behind its midi_value line. A single
        // hit shows that 63 ran nothing.
        QCOMPARE(tools.runs().filter(QStringLiteral("second")).size(), 1);

        // Every message shows in the Live Monitor, whether it fired or not.
        QTRY_COMPARE_WITH_TIMEOUT(controller.window->log_list->count(), 5, GENEROUS_MS);

        // The controller is still running here, so it must notice the lost port by itself and
        // return to searching.
        pad.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Searching for devices..."), GENEROUS_MS);
        controller.shutdown();
    }

    void midi_learn_fills_the_listening_editor()
    {
        TempHome home;
        FakeScriptTools tools;
        write_profile(Json::array({mapping("Pad", "NOTE ON", 36, "first")}));
        PrintedLines printed;

        AppController controller(qApp);
        controller.window->show();
        VirtualMidiDevice keys(QStringLiteral("Korvane E2E Keys"));
        QTRY_COMPARE_WITH_TIMEOUT(controller.midi->get_connected_devices(), QStringList{keys.port_name()},
                                  GENEROUS_MS);
        // A note no mapping listens to proves the connection delivers before learning starts.
        keys.send({0x90, 50, 1});
        QTRY_VERIFY_WITH_TIMEOUT(controller.window->log_list->count() >= 1, GENEROUS_MS);
        controller.add_mapping();
        // The cast gives null if the open dialog is of another kind, and the check below then ends
        // the test before the pointer is used.
        auto *editor = dynamic_cast<MappingEditorDialog *>(controller.open_dialogs.value(0).dialog);
        QVERIFY(editor);
        editor->learn_btn->click();
        QVERIFY(editor->is_learning());

        // Note 36 is deliberately the one the saved mapping listens to: while an editor is
        // learning, the message must fill its fields and not run "first".
        keys.send({0x90, 36, 100});
        QTRY_COMPARE_WITH_TIMEOUT(editor->trigger_input->text(), QStringLiteral("36"), GENEROUS_MS);
        QCOMPARE(editor->type_input->currentText(), QStringLiteral("NOTE ON"));
        QCOMPARE(editor->device_input->currentText(), keys.port_name());
        // One message completes learning. The editor is already filled by now, so the empty
        // trigger and run lists below are checked after the note was handled.
        QVERIFY(!editor->is_learning());
        QVERIFY(printed.starting(TRIGGER).isEmpty());
        QVERIFY(tools.runs().isEmpty());
        controller.shutdown();
    }

    // The whole program: a terminal's Ctrl+C or a logout ends it the ordinary way.
    void termination_signal_shuts_down_gracefully_data()
    {
        QTest::addColumn<int>("signal_number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    // Runs the built program as a child process, since the signal has to reach a real process
    // without ending the test itself.
    void termination_signal_shuts_down_gracefully()
    {
        QFETCH(int, signal_number);
        const TempHome home;
        QProcess korvane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        korvane.setProcessEnvironment(environment);
        // With both output streams in one buffer, a message is found whichever stream it was
        // written to.
        korvane.setProcessChannelMode(QProcess::MergedChannels);
        korvane.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {});
        QVERIFY(korvane.waitForStarted(GENEROUS_MS));

        QByteArray output;
        // readAll() empties the process's buffer, so the pieces are gathered in output; a message
        // split over two polls is still found.
        const auto read = [&] {
            output += korvane.readAll();
            return output;
        };
        // The handlers are in place before MIDI is brought up.
        QTRY_VERIFY_WITH_TIMEOUT(read().contains("[MIDI] CoreMIDI initialized successfully."), GENEROUS_MS);
        // The kernel keeps the process name here, followed by a newline. The capital K differs
        // from the executable's file name, so the program must have set it.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(korvane.processId()));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        QCOMPARE(comm.readAll().trimmed(), QByteArray("Korvane"));

        ::kill(static_cast<pid_t>(korvane.processId()), signal_number);
        QVERIFY(korvane.waitForFinished(GENEROUS_MS));
        // Collects what was printed between the last poll and the exit, which includes the
        // shutdown messages.
        read();
        // A process ended by the signal's default action would report CrashExit, so a normal exit
        // with code 0 shows the signal was handled.
        QCOMPARE(korvane.exitStatus(), QProcess::NormalExit);
        QCOMPARE(korvane.exitCode(), 0);
        const int shutdown_at = output.indexOf("[Controller] Graceful shutdown...");
        QVERIFY2(shutdown_at >= 0, output.constData());
        // The search begins at the controller's message, so an engine message printed only earlier
        // gives -1 and fails; this fixes the order of the two steps.
        QVERIFY(output.indexOf("[MIDI] Shutting down MIDI Engine...", shutdown_at) > shutdown_at);
    }
};

// Creates the QApplication that the tests pass to the controller as qApp.
QTEST_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
