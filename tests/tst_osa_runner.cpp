/*
 * Runs scripts through validate_applescript and run_applescript, with a fake notification service
 * on a private bus and a fake wpctl standing in for the desktop. initTestCase sets up the bus and
 * the environment before it starts the runner, because the waiting spares open the bus on their
 * own. Scripts that notify run on a worker thread, so that this thread's event loop can answer
 * them. The bus names of the senders then tell which spare ran a script. The help panel's examples
 * are run as well, in a separate osascript process that only reports its actions.
 */
#include "support/fake_notifications.h"
#include "support/private_session_bus.h"
#include "support/service_check.h"
#include "ui/help_examples.h"
#include "ui/help_panel.h"
#include "utils/applescript.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

// The program's script runner driving the real osascript and osacompile built beside it.
class TestOsaRunner : public QObject {
    Q_OBJECT

private:
    // run_applescript blocks until the script ends, and a script that notifies waits for the fake
    // service, which lives on this thread. Calling it here directly would leave both sides
    // waiting. The polling check below keeps the event loop running while the worker waits.
    static void run_in_background(const QString &script, std::optional<int> value, ScriptResult &result)
    {
        // Set after the result is stored, so once it reads true the result is complete. The
        // caller's result is written from the worker thread and must not be read before this
        // function returns.
        std::atomic<bool> done{false};
        std::thread worker([&]() {
            result = run_applescript(script, value);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 30000);
        worker.join();
    }

    // Names on the bus of connections that other processes opened.
    QStringList others_on_the_bus() const
    {
        // Qt returns the existing connection for a name already in use, so this adds no new name
        // to the bus.
        QDBusConnection connection = QDBusConnection::connectToBus(bus_->address(), QStringLiteral("runner-fakes"));
        QDBusConnectionInterface *daemon = connection.interface();
        QStringList names;
        // Unique connection names begin with a colon, which leaves out service names such as
        // org.freedesktop.Notifications. The process id then leaves out the connections of this
        // test, so what remains here belongs to the runner's spares.
        for (const QString &name : daemon->registeredServiceNames().value())
            if (name.startsWith(QLatin1Char(':')) && daemon->servicePid(name).value() != QCoreApplication::applicationPid())
                names << name;
        return names;
    }

    // Empty at first, so the socket path built from it leads nowhere. Later it holds the fake
    // wpctl and its log.
    QTemporaryDir tools_;
    QByteArray saved_path_;
    std::unique_ptr<PrivateSessionBus> bus_;
    // Shared by the tests: shown collects the notes as text and senders the bus names they came
    // from. A test clears the list it is going to check.
    FakeNotifications notifications_;

private slots:
    void initTestCase()
    {
        if (!QFileInfo(osascript_path()).isExecutable() || !QFileInfo(osacompile_path()).isExecutable())
            QSKIP("osascript and osacompile are not built beside the tests");
        // A value inherited from the shell would make scripts report their actions instead of
        // doing them. The one test that wants this sets it for its own child process.
        qunsetenv("KORVANE_OSA_DRY_RUN");
        saved_path_ = qgetenv("PATH");
        // No sound server is reachable, so the volume goes through the fake tools.
        qputenv("PULSE_SERVER", tools_.filePath("no-server").prepend("unix:").toUtf8());
        // The bus is there before the runner starts, so its spares open it ahead.
        bus_ = std::make_unique<PrivateSessionBus>();
        if (bus_->address().isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon is not available"));
        QDBusConnection connection = QDBusConnection::connectToBus(bus_->address(), QStringLiteral("runner-fakes"));
        // The object is registered before the service name, so a client that finds the name also
        // finds something to answer its call.
        QVERIFY(connection.registerVirtualObject("/org/freedesktop/Notifications", &notifications_));
        QVERIFY(connection.registerService("org.freedesktop.Notifications"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8());
        // Comes last because the spares start with the environment as it is now, and the fake
        // service must already own its name.
        start_script_runner();
    }

    void cleanupTestCase()
    {
        qputenv("PATH", saved_path_);
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Qt keeps a named connection open until it is closed by name, so it is closed here,
        // before the private bus goes away with this object.
        QDBusConnection::disconnectFromBus(QStringLiteral("runner-fakes"));
    }

    void every_guidance_snippet_checks_valid()
    {
        for (const HelpSection &section : HELP_EXAMPLES) {
            for (const HelpExample &example : section.examples) {
                // Entries in the key code categories hold only the number, so 49, for example, is
                // wrapped into a full tell statement before it is checked.
                const QString script = section.category.contains(QLatin1String("Key Codes"))
                    ? "tell application \"System Events\" to key code " + example.code
                    : example.code;
                const ScriptResult result = validate_applescript(script);
                QVERIFY2(result.success, qPrintable(script + ": " + result.text));
                // A valid script yields success with no text at all, so any leftover message fails
                // here.
                QCOMPARE(result.text, QString());
            }
        }
    }

    // What the user gets from the panel: each Copy button's clipboard text, and each key code
    // typed as System Events would be told it.
    void every_panel_example_runs_in_the_dry_run_data()
    {
        QTest::addColumn<QString>("script");
        HelpPanel panel;
        for (QPushButton *copy : panel.findChildren<QPushButton *>(QStringLiteral("HelpCopyBtn"))) {
            // Cleared first, so that a button which copies nothing gives an empty row, caught by
            // the isEmpty check, and not the text of the button before it.
            QApplication::clipboard()->clear();
            copy->click();
            QTest::newRow(qPrintable(copy->accessibleName())) << QApplication::clipboard()->text();
        }
        const QList<QLabel *> keys = panel.findChildren<QLabel *>(QStringLiteral("HelpKeyLabel"));
        const QList<QLabel *> codes = panel.findChildren<QLabel *>(QStringLiteral("HelpCodeLabel"));
        // Keys and codes are paired by their index, so both lists must have the same length and
        // the panel must create the labels in matching order.
        QCOMPARE(keys.size(), codes.size());
        for (int i = 0; i < keys.size(); ++i)
            QTest::newRow(qPrintable("key code for " + keys[i]->text()))
                << "tell application \"System Events\" to key code " + codes[i]->text();
        qsizetype examples = 0;
        for (const HelpSection &section : HELP_EXAMPLES)
            examples += section.examples.size();
        // Each example must appear either as a Copy button or as a key label. With 20 buttons and
        // 10 keys, HELP_EXAMPLES would have to hold 30 entries; one left out of the panel makes
        // the two sums differ.
        QCOMPARE(panel.findChildren<QPushButton *>(QStringLiteral("HelpCopyBtn")).size() + keys.size(), examples);
    }

    void every_panel_example_runs_in_the_dry_run()
    {
        QFETCH(QString, script);
        QVERIFY(!script.isEmpty());
        const ScriptResult checked = validate_applescript(script);
        QVERIFY2(checked.success, qPrintable(checked.text));
        // As a fader mapping that passes its value runs it.
        QProcess osascript;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set in the child's environment only, so this process and the runner's spares keep acting
        // for real.
        environment.insert(QStringLiteral("KORVANE_OSA_DRY_RUN"), QStringLiteral("1"));
        osascript.setProcessEnvironment(environment);
        // The first line defines midi_value, which some examples use and which would otherwise be
        // undefined when they run. Examples that do not use it are not affected.
        osascript.start(osascript_path(), {QStringLiteral("-e"), "set midi_value to 64\n" + script});
        QVERIFY(osascript.waitForFinished(30000));
        const QString out = QString::fromUtf8(osascript.readAllStandardOutput());
        const QString err = QString::fromUtf8(osascript.readAllStandardError());
        QVERIFY2(osascript.exitStatus() == QProcess::NormalExit && osascript.exitCode() == 0, qPrintable(err));
        // Checked apart from the exit code, so a warning from a script that succeeded also fails.
        QCOMPARE(err, QString());
        QVERIFY2(!out.contains(QLatin1String("not supported")), qPrintable(out));
        // Every example acts on the desktop, so the dry run shows the action it stands for.
        QVERIFY2(!out.trimmed().isEmpty(), qPrintable(script));
    }

    void syntax_error_reaches_the_runner()
    {
        const ScriptResult result = validate_applescript("set x to");
        QVERIFY(!result.success);
        // "set x to" is 8 characters long and the missing expression would start at its end, so
        // the range is the empty one 8:8.
        QCOMPARE(result.text, QStringLiteral("8:8: syntax error: Expected expression but found end of script. (-2741)"));
    }

    void results_and_errors_of_runs()
    {
        ScriptResult result = run_applescript("return {1, \"a\"} & 2");
        QVERIFY(result.success);
        // Joining a list and a single value with & appends the value, and a list is shown with its
        // items separated by a comma and a space.
        QCOMPARE(result.text, QStringLiteral("1, a, 2"));
        result = run_applescript("error \"stop here\" number 7");
        QVERIFY(!result.success);
        // The range covers the whole statement, which is 26 characters long. The number in
        // parentheses is the one the script raised.
        QCOMPARE(result.text, QStringLiteral("0:26: execution error: stop here (7)"));
    }

    void fader_value_sets_the_volume()
    {
        QFile tool(tools_.filePath("wpctl"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\necho \"$*\" >> \"$0.log\"\n");
        tool.close();
        QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The runner is already going when PATH changes, so the script has to run with the PATH of
        // this call to find the fake tool.
        qputenv("PATH", tools_.path().toUtf8());
        const ScriptResult result = run_applescript("set volume output volume (midi_value / 127 * 100)", 64);
        // Put back before any check, because a failing check leaves the function at once and later
        // tests would keep the fake PATH.
        qputenv("PATH", saved_path_);
        QVERIFY2(result.success, qPrintable(result.text));
        QFile log(tool.fileName() + ".log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        // 64 / 127 * 100 is about 50.4, and the tool is given that as the fraction 0.50.
        QCOMPARE(log.readAll(), QByteArray("set-volume @DEFAULT_AUDIO_SINK@ 0.50\n"));
    }

    void notification_reaches_the_desktop_service()
    {
        notifications_.shown.clear();
        ScriptResult result;
        run_in_background("display notification \"MIDI: \" & midi_value", 100, result);
        QVERIFY2(result.success, qPrintable(result.text));
        // The script names no title, so the program's name fills that field as well as the
        // application's. The value 100 arrives through midi_value.
        QCOMPARE(notifications_.shown, QStringList{"Korvane|Korvane|MIDI: 100"});
    }

    // Spares made after a script ran parse it while they wait: whichever runs it again, ahead
    // parsed or not, each run gives that script's own result, a script that does not parse
    // stays an error and one too long to learn still runs.
    void scripts_run_again_give_their_own_results_data()
    {
        QTest::addColumn<QStringList>("scripts");
        // Either empty, which runs the scripts without a value, or one value for each script.
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same script again") << QStringList{"return 40 + 2", "return 40 + 2", "return 40 + 2"}
                                           << QList<int>{} << QStringList{"42", "42", "42"};
        QTest::newRow("two in turn") << QStringList{"return \"a\"", "return \"b\"", "return \"a\"", "return \"b\""}
                                     << QList<int>{} << QStringList{"a", "b", "a", "b"};
        // The text stays the same while the value changes from 1 to 2 and back, so a result
        // remembered for the text alone would give 2 where 4 is expected.
        QTest::newRow("each with its value") << QStringList(3, "return midi_value * 2") << QList<int>{1, 2, 1}
                                             << QStringList{"2", "4", "2"};
        const QString error = "8:8: syntax error: Expected expression but found end of script. (-2741)";
        QTest::newRow("does not parse") << QStringList(3, "set x to") << QList<int>{} << QStringList(3, error);
        // The 20000 characters sit in a comment, so they add length but no work, and the result is
        // simply 7.
        const QString long_script = "-- " + QString(20000, 'x') + "\nreturn 7";
        QTest::newRow("too long to learn") << QStringList(2, long_script) << QList<int>{} << QStringList{"7", "7"};
    }

    void scripts_run_again_give_their_own_results()
    {
        QFETCH(QStringList, scripts);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, expected);
        for (qsizetype i = 0; i < scripts.size(); ++i) {
            const std::optional<int> value = values.isEmpty() ? std::nullopt : std::optional<int>(values[i]);
            const ScriptResult result = run_applescript(scripts[i], value);
            QCOMPARE(result.text, expected[i]);
            // A row expects failure when its expected text contains "error", so a script meant to
            // succeed must not return that word.
            QCOMPARE(result.success, !expected[i].contains("error"));
            // Time for the runner to make spares that learned it.
            QTest::qWait(300);
        }
    }

    // The spare that runs a script opened the bus while it waited: the script only sends.
    void script_sends_on_the_bus_its_spare_opened()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!others_on_the_bus().isEmpty(), 30000);
        // Taken before the run, since a bus does not give out a unique name twice. A connection
        // opened by the script itself would have a name missing from this list.
        const QStringList waiting = others_on_the_bus();
        notifications_.senders.clear();
        ScriptResult result;
        run_in_background("display notification \"ahead\"", std::nullopt, result);
        QVERIFY2(result.success, qPrintable(result.text));
        // The list was cleared just before, so exactly one entry means the script sent one note
        // and sent it once.
        QCOMPARE(notifications_.senders.size(), 1);
        QVERIFY2(waiting.contains(notifications_.senders.first()),
                 qPrintable(notifications_.senders.first() + " is not one of " + waiting.join(' ')));
    }

    // Two notes in quick succession: the second comes long before a new spare could be ready,
    // and still finds one with its bus open.
    void a_close_second_script_finds_a_spare_ready_too()
    {
        // Both scripts need a spare whose bus is already open, so the test waits for two foreign
        // connections before it notes their names.
        QTRY_VERIFY_WITH_TIMEOUT(others_on_the_bus().size() >= 2, 30000);
        const QStringList waiting = others_on_the_bus();
        notifications_.senders.clear();
        for (const char *text : {"display notification \"first\"", "display notification \"second\""}) {
            ScriptResult result;
            run_in_background(text, std::nullopt, result);
            QVERIFY2(result.success, qPrintable(result.text));
        }
        QCOMPARE(notifications_.senders.size(), 2);
        for (const QString &sender : notifications_.senders)
            QVERIFY2(waiting.contains(sender), qPrintable(sender + " is not one of " + waiting.join(' ')));
        // Two different names show that the second script ran on another connection and did not
        // share the first one's.
        QVERIFY(notifications_.senders[0] != notifications_.senders[1]);
    }
};

QTEST_MAIN(TestOsaRunner)
#include "tst_osa_runner.moc"
