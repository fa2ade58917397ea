// The volume and mute of the default output and input reach a real PulseAudio server through
// its client library; the command-line tools answer only where the library cannot connect.
#include "audio/pulse_volume.h"
#include "dbus/dbus_session.h"
#include "key_sender.h"
#include "osa_commands.h"
#include "support/service_check.h"
#include "support/pulse_server.h"
#include "warm_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sstream>

// One server serves the whole suite, and the tests change it through PulseVolume or
// osascript_main, both running in this process. PATH decides who can act: it points at an empty
// folder while a change is made, and is put back just before pactl is asked what the server holds.
// A test that asked with the empty PATH still set would not find the tool.
class TestOsaPulse : public QObject {
    Q_OBJECT

    std::unique_ptr<PulseServer> server_;
    // Stays empty, so a PATH of this folder finds no program. A file name inside it also serves as
    // a socket path that does not exist.
    QTemporaryDir no_tools_;
    // The values from before the first test. cleanup() puts them back, and tests use the saved
    // PATH whenever they need the real pactl.
    QByteArray saved_path_;
    QByteArray saved_server_;

    // Fails in CI, where the server must run; elsewhere the suite is skipped.
    static void need(bool ok, const QString &why)
    {
        if (ok)
            return;
        SERVICE_UNAVAILABLE(QStringLiteral("PulseAudio could not start: ") + why);
    }

private slots:
    void initTestCase()
    {
        saved_path_ = qgetenv("PATH");
        saved_server_ = qgetenv("PULSE_SERVER");
        // Volume and mute carry over from one test to the next because the server is shared, so
        // each test sets the state it checks.
        server_ = std::make_unique<PulseServer>();
        need(server_->error().isEmpty(), server_->error());
    }

    // Without the tools on PATH, only the library can have made a change.
    void init()
    {
        qputenv("PATH", no_tools_.path().toUtf8());
        // Set again for each test, since some tests point the variable at a socket where no server
        // listens.
        qputenv("PULSE_SERVER", server_->address().toUtf8());
    }

    // Qt Test runs this after a failed test too, so a check that returns early between two changes
    // of PATH does not affect the next test.
    void cleanup()
    {
        qputenv("PATH", saved_path_);
        qputenv("PULSE_SERVER", saved_server_);
    }

    void changes_reach_the_server_data()
    {
        // The change column picks a branch in the test body, check is the pactl query, and seen is
        // a piece of its answer. Only a piece is compared because pactl prints more than the
        // percentage for a volume.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("check");
        QTest::addColumn<QString>("seen");
        QTest::newRow("output volume") << "volume 37" << QStringList{"get-sink-volume", "@DEFAULT_SINK@"} << "37%";
        QTest::newRow("output mute") << "mute" << QStringList{"get-sink-mute", "@DEFAULT_SINK@"} << "Mute: yes";
        QTest::newRow("input volume") << "input volume 12" << QStringList{"get-source-volume", "@DEFAULT_SOURCE@"}
                                      << "12%";
        QTest::newRow("input mute") << "input mute" << QStringList{"get-source-mute", "@DEFAULT_SOURCE@"}
                                    << "Mute: yes";
    }

    void changes_reach_the_server()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, check);
        QFETCH(QString, seen);
        PulseVolume volume;
        // These strings are labels compared in C++, not scripts that are run. A label without a
        // branch of its own falls through to the last one, which mutes the input, so a new row
        // needs a new branch.
        if (change == "volume 37") {
            volume.set_volume(37);
            QCOMPARE(volume.settings().first, 37);
        } else if (change == "mute") {
            volume.set_muted(true);
            QVERIFY(volume.settings().second);
            // Going on, off and on again tests both directions through the same object. It must
            // end muted, because the row expects the server to answer "Mute: yes".
            volume.set_muted(false);
            QVERIFY(!volume.settings().second);
            volume.set_muted(true);
        } else if (change == "input volume 12") {
            volume.set_input_volume(12);
            QCOMPARE(volume.input_settings().first, 12);
        } else {
            volume.set_input_muted(true);
            QVERIFY(volume.input_settings().second);
        }
        qputenv("PATH", saved_path_);
        const QString answer = server_->pactl(check);
        QVERIFY2(answer.contains(seen), qPrintable(answer));
    }

    void script_sets_the_volume()
    {
        std::ostringstream out;
        std::ostringstream err;
        // Each -e adds a line to one script, and the result of the last line is what gets printed.
        // The first line sets 64 and the second reads it back, so the output and the server's own
        // answer must agree.
        const int status = osascript_main({"-e", "set volume output volume 64", "-e", "output volume of (get volume settings)"},
                                          out, err);
        QVERIFY2(status == 0, err.str().c_str());
        QCOMPARE(QString::fromStdString(out.str()).trimmed(), QStringLiteral("64"));
        qputenv("PATH", saved_path_);
        QVERIFY(server_->pactl({"get-sink-volume", "@DEFAULT_SINK@"}).contains("64%"));
    }

    // A mic button's script, from a known starting state to what the server then holds.
    void script_drives_the_microphone_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("mute");
        // Both starting states hold 40%, so a row that ends at 40% shows the level was left alone.
        // Each entry is split at its spaces into pactl arguments, so no argument may contain a
        // space.
        const QStringList open{"set-source-volume @DEFAULT_SOURCE@ 40%", "set-source-mute @DEFAULT_SOURCE@ 0"};
        const QStringList muted{"set-source-volume @DEFAULT_SOURCE@ 40%", "set-source-mute @DEFAULT_SOURCE@ 1"};
        QTest::newRow("read level") << open << "input volume of (get volume settings)" << "40" << "40%"
                                    << "Mute: no";
        // A muted input reads as 0 in the script although the server still holds 40%.
        QTest::newRow("muted reads 0") << muted << "input volume of (get volume settings)" << "0" << "40%"
                                       << "Mute: yes";
        QTest::newRow("set level") << open << "set volume input volume 65\ninput volume of (get volume settings)"
                                   << "65" << "65%" << "Mute: no";
        // Setting 0 mutes the source instead of lowering it, so the old level of 40% is still
        // there when the input is unmuted.
        QTest::newRow("0 mutes, keeps the level") << open << "set volume input volume 0" << "" << "40%"
                                                  << "Mute: yes";
        // Starting muted at 40%, a level above 0 both sets 30% and clears the mute.
        QTest::newRow("a level unmutes") << muted << "set volume input volume 30" << "" << "30%" << "Mute: no";
        // The input starts open at 40, so the condition holds and the first branch sets 0. The
        // read after the block then prints 0, while the server keeps 40% and reports the mute.
        QTest::newRow("mute toggle") << open
                                     << "if input volume of (get volume settings) > 0 then\n"
                                        "set volume input volume 0\nelse\nset volume input volume 80\nend if\n"
                                        "input volume of (get volume settings)"
                                     << "0" << "40%" << "Mute: yes";
        // 127 / 127 * 100 gives 100, the top of the fader. Setting a volume prints nothing, hence
        // the empty expected output.
        QTest::newRow("fader value") << open << "set midi_value to 127\nset volume input volume (midi_value / 127 * 100)"
                                     << "" << "100%" << "Mute: no";
    }

    void script_drives_the_microphone()
    {
        QFETCH(QStringList, start);
        QFETCH(QString, script);
        QFETCH(QString, printed);
        QFETCH(QString, level);
        QFETCH(QString, mute);
        // The real pactl prepares the starting state, then PATH goes back to the empty folder so
        // that the script has no tools to fall back on.
        qputenv("PATH", saved_path_);
        for (const QString &command : start)
            server_->pactl(command.split(' '));
        qputenv("PATH", no_tools_.path().toUtf8());
        std::ostringstream out;
        std::ostringstream err;
        const int status = osascript_main({"-e", script.toStdString()}, out, err);
        QVERIFY2(status == 0, err.str().c_str());
        QCOMPARE(QString::fromStdString(out.str()).trimmed(), printed);
        qputenv("PATH", saved_path_);
        const QString volume = server_->pactl({"get-source-volume", "@DEFAULT_SOURCE@"});
        QVERIFY2(volume.contains(level), qPrintable(volume));
        // Compared whole, unlike the volume, so the helper must return the answer without a
        // trailing newline.
        QCOMPARE(server_->pactl({"get-source-mute", "@DEFAULT_SOURCE@"}), mute);
    }

    void broken_connection_is_opened_again()
    {
        PulseVolume volume;
        // Opens the connection that the restart then breaks. Without this step set_volume would
        // simply open its first connection and the test would prove nothing about reopening.
        QVERIFY(volume.prepare());
        // PULSE_SERVER keeps the address set before the restart, so the server has to come back at
        // that same address.
        QVERIFY2(server_->restart(), qPrintable(server_->error()));
        volume.set_volume(55);
        qputenv("PATH", saved_path_);
        QVERIFY(server_->pactl({"get-sink-volume", "@DEFAULT_SINK@"}).contains("55%"));
    }

    void without_a_server_the_tools_answer()
    {
        // Gives unix: followed by the path of a file that was never created, so connecting fails.
        qputenv("PULSE_SERVER", no_tools_.filePath("absent").prepend("unix:").toUtf8());
        QTemporaryDir tools;
        QFile pactl(tools.filePath("pactl"));
        QVERIFY(pactl.open(QIODevice::WriteOnly));
        // Stands in for pactl: each call appends its arguments, joined by spaces, as one line to a
        // log beside the script.
        pactl.write("#!/bin/sh\necho \"$@\" >> \"$0.log\"\n");
        // Closing writes the text out, and Linux refuses to execute a file that is still open for
        // writing.
        pactl.close();
        pactl.setPermissions(pactl.permissions() | QFile::ExeOwner);
        qputenv("PATH", tools.path().toUtf8());
        PulseVolume volume;
        QVERIFY(!volume.prepare());
        volume.set_volume(40);
        volume.set_input_muted(true);
        QFile log(pactl.fileName() + ".log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The exact log shows the order of the calls and the form of the arguments: 40 becomes 40%
        // and true becomes 1. It is read at once, so both calls must have waited for the tool to
        // finish.
        QCOMPARE(log.readAll(), QByteArray("set-sink-volume @DEFAULT_SINK@ 40%\nset-source-mute @DEFAULT_SOURCE@ 1\n"));
    }

    // A spare's connections go only to a script whose environment names the same services.
    void warm_services_fit_the_environment()
    {
        WarmServices::open();
        // Taking hands the connection over, so a second take without another open() gets nothing.
        QVERIFY(WarmServices::take_mixer());
        QVERIFY(!WarmServices::take_mixer());
        WarmServices::open();
        qputenv("PULSE_SERVER", "unix:/elsewhere");
        QVERIFY(!WarmServices::take_mixer());
        QVERIFY(!WarmServices::take_bus());
        QVERIFY(!WarmServices::take_keyboard());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestOsaPulse)
#include "tst_osa_pulse.moc"
