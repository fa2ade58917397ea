#include "desktop_entry.h"
#include "osa_commands.h"
#include "support/fake_media_player.h"
#include "support/fake_notifications.h"
#include "support/private_session_bus.h"

#include <QDBusConnection>
#include <QtTest>

#include <atomic>
#include <sstream>
#include <thread>

// The real desktop actions against stand-ins: fake sound tools on PATH, fake services on a
// private session bus, desktop entries in a temporary data folder.
class TestOsaDesktop : public QObject {
    Q_OBJECT

private:
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };

    // Runs on a worker thread so this thread's event loop can answer the fake services.
    static void run(const QString &script, Run &result)
    {
        std::atomic<bool> done{false};
        std::thread worker([&]() {
            std::ostringstream out;
            std::ostringstream err;
            result.status = osascript_main({"-e", script.toStdString()}, out, err);
            result.out = QString::fromStdString(out.str());
            result.err = QString::fromStdString(err.str());
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 30000);
        worker.join();
    }

    static void write_tool(const QString &path, const QByteArray &body)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    static QStringList read_lines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QByteArray saved_path_;
    QTemporaryDir tools_;

private slots:
    void initTestCase()
    {
        saved_path_ = qgetenv("PATH");
        qunsetenv("KORVANE_OSA_DRY_RUN");
    }

    void init()
    {
        // Only our fakes are on PATH, so a real sound tool on this machine is never touched.
        QDir(tools_.path()).removeRecursively();
        QDir().mkpath(tools_.path());
        qputenv("PATH", tools_.path().toUtf8());
        qputenv("TOOL_LOG", tools_.filePath("log").toUtf8());
    }

    void cleanupTestCase() { qputenv("PATH", saved_path_); }

    void volume_through_wpctl_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("printed");
        QTest::newRow("fader") << "set midi_value to 64\nset volume output volume (midi_value / 127 * 100)"
                               << "set-volume @DEFAULT_AUDIO_SINK@ 0.50" << "";
        QTest::newRow("mute") << "set volume with output muted" << "set-mute @DEFAULT_AUDIO_SINK@ 1" << "";
        QTest::newRow("unmute") << "set volume without output muted" << "set-mute @DEFAULT_AUDIO_SINK@ 0" << "";
        QTest::newRow("read") << "output volume of (get volume settings)" << "get-volume @DEFAULT_AUDIO_SINK@"
                              << "42\n";
        QTest::newRow("read mute") << "output muted of (get volume settings)" << "get-volume @DEFAULT_AUDIO_SINK@"
                                   << "true\n";
    }

    void volume_through_wpctl()
    {
        QFETCH(QString, script);
        QFETCH(QString, logged);
        QFETCH(QString, printed);
        write_tool(tools_.filePath("wpctl"),
                   "echo \"$*\" >> \"$TOOL_LOG\"\n[ \"$1\" = get-volume ] && echo 'Volume: 0.42 [MUTED]'\nexit 0\n");
        Run r;
        run(script, r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, printed);
        QCOMPARE(read_lines(tools_.filePath("log")), QStringList{logged});
    }

    void volume_falls_back_to_pactl()
    {
        write_tool(tools_.filePath("wpctl"), "echo 'Could not connect to PipeWire' >&2\nexit 1\n");
        write_tool(tools_.filePath("pactl"),
                   "echo \"$*\" >> \"$TOOL_LOG\"\n"
                   "[ \"$1\" = get-sink-volume ] && echo 'Volume: front-left: 19661 /  30% / -31.37 dB'\n"
                   "[ \"$1\" = get-sink-mute ] && echo 'Mute: no'\nexit 0\n");
        Run r;
        run("set volume output volume 30\noutput volume of (get volume settings)", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("30\n"));
        QCOMPARE(read_lines(tools_.filePath("log")),
                 (QStringList{"set-sink-volume @DEFAULT_SINK@ 30%", "get-sink-volume @DEFAULT_SINK@",
                              "get-sink-mute @DEFAULT_SINK@"}));
    }

    void volume_falls_back_to_amixer()
    {
        write_tool(tools_.filePath("amixer"), "echo \"$*\" >> \"$TOOL_LOG\"\nexit 0\n");
        Run r;
        run("set volume output volume 70", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(read_lines(tools_.filePath("log")), QStringList{"-q sset Master 70%"});
    }

    void no_sound_service_is_an_execution_error()
    {
        Run r;
        run("set volume output volume 70", r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString::fromUtf8("0:27: execution error: Can’t set the volume: no sound service answered "
                                          "(tried wpctl, pactl and amixer). (-2700)\n"));
    }

    void missing_desktop_tools_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("trash") << "tell application \"Finder\" to empty trash"
                               << QString::fromUtf8("29:40: execution error: Can’t empty the trash: gio is not installed. (-2700)");
        QTest::newRow("speech") << "say \"hi\""
                                << QString::fromUtf8("0:8: execution error: Can’t speak: neither espeak-ng nor spd-say is installed. (-2700)");
    }

    void missing_desktop_tools()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        Run r;
        run(script, r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, error + '\n');
    }

    void desktop_tools_get_the_text_as_one_argument()
    {
        write_tool(tools_.filePath("espeak-ng"), "for a in \"$@\"; do echo \"[$a]\" >> \"$TOOL_LOG\"; done\n");
        write_tool(tools_.filePath("gio"), "echo \"$*\" >> \"$TOOL_LOG\"\n");
        write_tool(tools_.filePath("xdg-open"), "echo \"open [$1]\" >> \"$TOOL_LOG\"\n");
        Run r;
        run("say \"-v x; rm -rf ~\"\ntell application \"Finder\" to empty trash\nopen location \"https://a.example/?q=1&r=$(id)\"", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(read_lines(tools_.filePath("log")),
                 (QStringList{"[--]", "[-v x; rm -rf ~]", "trash --empty", "open [https://a.example/?q=1&r=$(id)]"}));
    }

    void shell_script_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("output without final line break") << "do shell script \"echo hi; echo there\"" << 0
                                                         << "hi\nthere\n" << "";
        QTest::newRow("text passes unchanged") << "do shell script \"printf '%s|' \\\"a  b\\\" '$HOME'\"" << 0
                                               << "a  b|$HOME|\n" << "";
        QTest::newRow("result is usable") << "set n to do shell script \"echo 41\"\nn + 1" << 0 << "42\n" << "";
        QTest::newRow("failure carries stderr and status")
            << "do shell script \"echo oops >&2; exit 3\"" << 1 << ""
            << "0:39: execution error: oops (3)\n";
        QTest::newRow("failure without stderr") << "do shell script \"exit 2\"" << 1 << ""
                                                << "0:24: execution error: The command exited with a non-zero status. (2)\n";
    }

    void shell_script()
    {
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        qputenv("PATH", saved_path_);
        Run r;
        run(script, r);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, status);
    }

    void exec_lines_split_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("argv");
        QTest::newRow("plain") << "firefox %u" << QStringList{"firefox"};
        QTest::newRow("field codes dropped") << "app --new %F %i %c %k" << QStringList{"app", "--new"};
        QTest::newRow("quoted with blanks") << "\"/opt/My App/run\" --flag" << QStringList{"/opt/My App/run", "--flag"};
        QTest::newRow("escapes in quotes") << "sh -c \"echo \\\"hi\\\" \\$x\"" << QStringList{"sh", "-c", "echo \"hi\" $x"};
        QTest::newRow("percent") << "tool 100%%" << QStringList{"tool", "100%"};
        QTest::newRow("no shell meaning") << "echo a;rm b|c" << QStringList{"echo", "a;rm", "b|c"};
        QTest::newRow("empty quoted argument") << "tool \"\"" << QStringList{"tool", ""};
    }

    void exec_lines_split()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, argv);
        QStringList got;
        for (const std::string &arg : DesktopEntry::split_exec(exec.toStdString()))
            got << QString::fromStdString(arg);
        QCOMPARE(got, argv);
    }

    void activate_starts_the_desktop_entry()
    {
        QTemporaryDir data;
        QDir(data.path()).mkpath("applications");
        const QString marker = data.filePath("started");
        QFile entry(data.filePath("applications/org.example.Safari.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Web Browser\nExec=/bin/sh -c \"echo 100%% > '"
                    + marker.toUtf8() + "'\" %U\n");
        entry.close();
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_DATA_DIRS", data.filePath("none").toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        Run r;
        run("tell application \"Safari\" to activate", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
        QCOMPARE(read_lines(marker), QStringList{"100%"});

        run("tell application \"Web Browser\" to activate", r);
        QCOMPARE(r.status, 0);
        run("tell application \"Nothing Here\" to activate", r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString::fromUtf8("35:43: execution error: Can’t get application \"Nothing Here\": "
                                          "no desktop entry matches it. (-1728)\n"));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    void services_on_the_session_bus()
    {
        qputenv("PATH", saved_path_);
        PrivateSessionBus bus;
        if (bus.address().isEmpty())
            QSKIP("dbus-daemon is not available");
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fakes"));
        QVERIFY(connection.isConnected());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());

        Run r;
        run("display notification \"MIDI: 64\"", r);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("Showing the notification failed"), qPrintable(r.err));

        FakeNotifications notifications;
        QVERIFY(connection.registerVirtualObject("/org/freedesktop/Notifications", &notifications));
        QVERIFY(connection.registerService("org.freedesktop.Notifications"));
        run("set midi_value to 64\ndisplay notification \"MIDI: \" & midi_value", r);
        QCOMPARE(r.err, QString());
        run("display notification \"body\" with title \"Title\" subtitle \"Sub\"", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(notifications.shown, (QStringList{"Korvane|Korvane|MIDI: 64", "Korvane|Title|Sub\nbody"}));

        run("tell application \"Spotify\" to playpause", r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("30:39: execution error: Spotify got an error: Application isn't running. (-600)\n"));

        FakeMediaPlayer spotify;
        QVERIFY(connection.registerVirtualObject("/org/mpris/MediaPlayer2", &spotify));
        QVERIFY(connection.registerService("org.mpris.MediaPlayer2.spotify"));
        run("tell application \"Spotify\"\nplaypause\nnext track\nprevious track\nplay\npause\nstop\nend tell", r);
        QCOMPARE(r.err, QString());
        run("set midi_value to 64\ntell application \"Spotify\" to set sound volume to (midi_value / 127 * 100)", r);
        QCOMPARE(r.err, QString());
        run("tell application \"Spotify\" to get sound volume", r);
        QCOMPARE(r.out, QStringLiteral("50\n"));
        run("tell application \"Spotify\" to activate\ntell application \"Spotify\" to quit", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(spotify.calls, (QStringList{"PlayPause", "Next", "Previous", "Play", "Pause", "Stop", "Volume=0.5",
                                             "Raise", "Quit"}));

        // A second instance of a player carries a suffix after its name.
        QDBusConnection second = QDBusConnection::connectToBus(bus.address(), QStringLiteral("second"));
        FakeMediaPlayer vlc;
        QVERIFY(second.registerVirtualObject("/org/mpris/MediaPlayer2", &vlc));
        QVERIFY(second.registerService("org.mpris.MediaPlayer2.vlc.instance42"));
        run("tell application \"VLC\" to pause", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(vlc.calls, QStringList{"Pause"});

        QDBusConnection::disconnectFromBus(QStringLiteral("second"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fakes"));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
};

QTEST_MAIN(TestOsaDesktop)
#include "tst_osa_desktop.moc"
