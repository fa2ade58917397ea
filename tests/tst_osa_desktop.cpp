/*
 * Runs AppleScript-style scripts and direct desktop action calls, then checks what they print,
 * which status or error they give, and which outside programs or bus services they reach. Most
 * tests write small shell scripts into one temporary folder, make that folder the whole PATH, pass
 * a script to run() and compare the captured text with the log those tools leave behind. Others
 * build a DesktopActions or DryRunActions themselves and use failure() to turn a thrown error into
 * comparable text. The shared state is the process environment and the tool folder: init() resets
 * its own set of variables before each data row, and tests that want real programs put the saved
 * PATH back first. Fake bus services live on the main thread, so its event loop must keep turning
 * while a script runs elsewhere.
 */
#include "action_error.h"
#include "desktop_actions.h"
#include "desktop_entry.h"
#include "dry_run_actions.h"
#include "osa_commands.h"
#include "support/fake_file_manager.h"
#include "support/fake_media_player.h"
#include "support/fake_notifications.h"
#include "support/private_session_bus.h"
#include "support/service_check.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <atomic>
#include <iostream>
#include <sstream>
#include <thread>

// The real desktop actions against stand-ins: fake sound tools on PATH, fake services on a
// private session bus, desktop entries in a temporary data folder.
class TestOsaDesktop : public QObject {
    Q_OBJECT

private:
    // Outcome of one script. The status starts at -1, which differs from the 0 and 1 the tests
    // expect, so a run that produced nothing cannot pass as a success. One Run may be reused for
    // several scripts, since run() overwrites all three fields.
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };

    // Runs on a worker thread so this thread's event loop can answer the fake services.
    static void run(const QString &script, Run &result)
    {
        // The worker fills result without a lock. That works because done is set last and the
        // caller reads the fields after the join, when the worker can no longer write.
        std::atomic<bool> done{false};
        std::thread worker([&]() {
            std::ostringstream out;
            std::ostringstream err;
            // The script goes in as the value of "-e", and both output streams are captured in
            // memory, so a test sees the exact text, final line breaks included.
            result.status = osascript_main({"-e", script.toStdString()}, out, err);
            result.out = QString::fromStdString(out.str());
            result.err = QString::fromStdString(err.str());
            done = true;
        });
        // Polls the flag and processes events between polls. A bare join() would block this
        // thread, and a script waiting for a reply from a fake registered here would wait in vain.
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 30000);
        worker.join();
    }

    // Creates or replaces an executable shell script. The interpreter is named by absolute path,
    // so it starts even when PATH holds nothing but the fakes. For the same reason bodies should
    // keep to shell builtins such as echo, printf and [, or name programs in full, as /bin/cat.
    static void write_tool(const QString &path, const QByteArray &body)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        // Closing flushes QFile's buffer, so the whole body is on disk before anything can execute
        // the file.
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Gives the non-empty lines of a file, or an empty list when it cannot be opened. A log that
    // was never written therefore compares equal to "no calls". Blank lines vanish: "a\n\nb\n"
    // gives {"a", "b"}. An empty argument still shows up in a bracketed log, as "[]".
    static QStringList read_lines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The failure an action throws, as "message (number)"; "" when it succeeds.
    template <typename F>
    static QString failure(F action)
    {
        // Catches ActionError alone; another exception type would go on to the test framework. A
        // cancelled dialog with message "User canceled." and number -128 becomes "User canceled.
        // (-128)". The number is put into its own literal before joining, so a percent sign in the
        // message is left untouched.
        try {
            action();
        } catch (const ActionError &e) {
            return QString::fromUtf8(e.what()) + QStringLiteral(" (%1)").arg(e.number());
        }
        return {};
    }

    // A fake tool that logs each argument as [arg], prints $FAKE_OUT and exits with $FAKE_STATUS.
    void write_logging_tool(const QString &name)
    {
        // The quoted "$@" keeps an argument with blanks in one piece, and an argument with a line
        // break spans several log lines. printf '%b' prints FAKE_OUT without adding a line break,
        // so the test decides whether the output ends in one. With both variables unset the tool
        // prints nothing and succeeds.
        write_tool(tools_.filePath(name), "for a in \"$@\"; do echo \"[$a]\" >> \"$TOOL_LOG\"; done\n"
                                          "printf '%b' \"$FAKE_OUT\"\nexit ${FAKE_STATUS:-0}\n");
    }

    // The PATH the test program was started with. Tests that need real programs such as
    // dbus-daemon or gsettings put it back for their own duration, and init() narrows it again.
    QByteArray saved_path_;
    // Holds the fake tools, their log and other scratch files. Its path stays the same for the
    // whole run, while init() empties it before each row.
    QTemporaryDir tools_;

private slots:
    // Qt Test calls this once, before the first init(). PATH has to be saved here, because init()
    // replaces it and a later copy would hold just the fake folder.
    void initTestCase()
    {
        saved_path_ = qgetenv("PATH");
        // Cleared so that a value inherited from the caller's environment cannot change how the
        // scripts run.
        qunsetenv("KORVANE_OSA_DRY_RUN");
        // No sound server is reachable, so the volume goes through the fake tools.
        qputenv("PULSE_SERVER", tools_.filePath("no-server").prepend("unix:").toUtf8());
    }

    // Qt Test calls this before every test function and before each data row, so rows do not see
    // one another's tools, logs or fake replies. Variables not listed here, such as the bus
    // address or the XDG folders, are left to the tests that set them.
    void init()
    {
        // Only our fakes are on PATH, so a real sound tool on this machine is never touched.
        QDir(tools_.path()).removeRecursively();
        // removeRecursively() deletes the folder itself as well as its contents, so it must be
        // made again at the same path before a tool can be written.
        QDir().mkpath(tools_.path());
        qputenv("PATH", tools_.path().toUtf8());
        qputenv("TOOL_LOG", tools_.filePath("log").toUtf8());
        // With DISPLAY set and WAYLAND_DISPLAY cleared, the dialog code sees a graphical session
        // and the clipboard code picks the X11 tools. A test switches to the Wayland tools by
        // setting the second variable.
        qputenv("DISPLAY", ":97");
        qunsetenv("WAYLAND_DISPLAY");
        // The fake tools inherit these two from the environment, so values left by an earlier row
        // would change what the next row's tools print and return.
        qunsetenv("FAKE_OUT");
        qunsetenv("FAKE_STATUS");
    }

    void cleanupTestCase() { qputenv("PATH", saved_path_); }

    // Qt Test calls a function ending in _data to fill a table, then runs the function of the same
    // name once per row. The columns here are the script, the single wpctl command line expected
    // in the log, and the text the script prints.
    void volume_through_wpctl_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("printed");
        // A MIDI fader value scaled to a percentage: 64 / 127 * 100 is about 50.39, and wpctl
        // takes a fraction with two decimals, hence 0.50.
        QTest::newRow("fader") << "set midi_value to 64\nset volume output volume (midi_value / 127 * 100)"
                               << "set-volume @DEFAULT_AUDIO_SINK@ 0.50" << "";
        QTest::newRow("mute") << "set volume with output muted" << "set-mute @DEFAULT_AUDIO_SINK@ 1" << "";
        QTest::newRow("unmute") << "set volume without output muted" << "set-mute @DEFAULT_AUDIO_SINK@ 0" << "";
        // The fake's reply "Volume: 0.42 [MUTED]" carries both facts, so this row reads 42 from
        // the number and the next reads true from the marker. Each costs one get-volume call.
        QTest::newRow("read") << "output volume of (get volume settings)" << "get-volume @DEFAULT_AUDIO_SINK@"
                              << "42\n";
        QTest::newRow("read mute") << "output muted of (get volume settings)" << "get-volume @DEFAULT_AUDIO_SINK@"
                                   << "true\n";
    }

    // Checks one wpctl call per row. QCOMPARE leaves the function at the first mismatch, so the
    // error text is compared first: a failing script then shows its own message rather than a
    // missing line of output.
    void volume_through_wpctl()
    {
        QFETCH(QString, script);
        QFETCH(QString, logged);
        QFETCH(QString, printed);
        // The final "exit 0" matters: for a set command the [ ... ] test is false, and without it
        // the script would end with that status 1 and look like a tool that failed.
        write_tool(tools_.filePath("wpctl"),
                   "echo \"$*\" >> \"$TOOL_LOG\"\n[ \"$1\" = get-volume ] && echo 'Volume: 0.42 [MUTED]'\nexit 0\n");
        Run r;
        run(script, r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, printed);
        QCOMPARE(read_lines(tools_.filePath("log")), QStringList{logged});
    }

    // The expected log is a list here, because setting a level takes two commands and their order
    // is part of the check.
    void microphone_through_wpctl_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QString>("printed");
        QTest::newRow("read") << "input volume of (get volume settings)"
                              << QStringList{"get-volume @DEFAULT_AUDIO_SOURCE@"} << "42\n";
        // Zero is expressed as muting the source, with no set-volume call, so the stored level is
        // not overwritten.
        QTest::newRow("silence") << "set volume input volume 0" << QStringList{"set-mute @DEFAULT_AUDIO_SOURCE@ 1"}
                                 << "";
        // A level above zero is set first and the source unmuted after it. This undoes an earlier
        // "input volume 0", and the microphone does not open at its old level. 75 percent becomes
        // 0.75.
        QTest::newRow("level") << "set volume input volume 75"
                               << QStringList{"set-volume @DEFAULT_AUDIO_SOURCE@ 0.75",
                                              "set-mute @DEFAULT_AUDIO_SOURCE@ 0"}
                               << "";
    }

    // The same pattern as the output test, but the fake's reply has no [MUTED] marker, so the
    // plain form "Volume: 0.42" must be understood as well.
    void microphone_through_wpctl()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, logged);
        QFETCH(QString, printed);
        write_tool(tools_.filePath("wpctl"),
                   "echo \"$*\" >> \"$TOOL_LOG\"\n[ \"$1\" = get-volume ] && echo 'Volume: 0.42'\nexit 0\n");
        Run r;
        run(script, r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, printed);
        QCOMPARE(read_lines(tools_.filePath("log")), logged);
    }

    // Here wpctl is installed but fails, which must lead on to pactl just as a missing tool would.
    // The failing fake writes no log, so the log holds the pactl calls alone.
    void volume_falls_back_to_pactl()
    {
        write_tool(tools_.filePath("wpctl"), "echo 'Could not connect to PipeWire' >&2\nexit 1\n");
        // pactl needs two queries for what wpctl tells in one. Its volume line offers a raw
        // number, a percentage and decibels; the expected 30 is the percentage. The replies are
        // fixed, so the printed value tests the parsing and does not depend on the set command
        // before it.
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

    // With neither wpctl nor pactl in the folder, amixer is the next tool tried. It gets the
    // percentage as such, 70%, where wpctl would get 0.70.
    void volume_falls_back_to_amixer()
    {
        write_tool(tools_.filePath("amixer"), "echo \"$*\" >> \"$TOOL_LOG\"\nexit 0\n");
        Run r;
        run("set volume output volume 70", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(read_lines(tools_.filePath("log")), QStringList{"-q sset Master 70%"});
    }

    // init() leaves the folder empty, so none of the three tools can be found. The "0:27" in the
    // message is the range of the failing command in the script: "set volume output volume 70"
    // starts at 0 and is 27 characters long.
    void no_sound_service_is_an_execution_error()
    {
        Run r;
        run("set volume output volume 70", r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString::fromUtf8("0:27: execution error: Can’t set the volume: no sound service answered "
                                          "(tried wpctl, pactl and amixer). (-2700)\n"));
    }

    // Each row names the range of the failing command and the package that supplies the tool. In
    // the first, the text up to and including " to " takes 29 characters and "empty trash" another
    // 11, giving 29:40.
    void missing_desktop_tools_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("trash") << "tell application \"Finder\" to empty trash"
                               << QString::fromUtf8("29:40: execution error: empty trash needs gio (Debian package libglib2.0-bin). (-2700)");
        QTest::newRow("speech") << "say \"hi\""
                                << QString::fromUtf8("0:8: execution error: say needs espeak-ng or spd-say (Debian package espeak-ng). (-2700)");
    }

    // No tool is written, so the lookup itself must fail. Errors end the run with status 1 and one
    // line on the error stream.
    void missing_desktop_tools()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        Run r;
        run(script, r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, error + '\n');
    }

    // Text from a script must reach a program unchanged, with no shell in between. The spoken text
    // starts with "-v", which a tool would take for an option, so "--" has to come before it. The
    // semicolon, the tilde and the $(id) in the web address must arrive as plain characters.
    void desktop_tools_get_the_text_as_one_argument()
    {
        // This fake logs each argument in brackets, which shows that the phrase with its blanks is
        // one argument. The gio fake joins its arguments on a line, and the xdg-open fake logs
        // just its first.
        write_tool(tools_.filePath("espeak-ng"), "for a in \"$@\"; do echo \"[$a]\" >> \"$TOOL_LOG\"; done\n");
        write_tool(tools_.filePath("gio"), "echo \"$*\" >> \"$TOOL_LOG\"\n");
        write_tool(tools_.filePath("xdg-open"), "echo \"open [$1]\" >> \"$TOOL_LOG\"\n");
        Run r;
        run("say \"-v x; rm -rf ~\"\ntell application \"Finder\" to empty trash\nopen location \"https://a.example/?q=1&r=$(id)\"", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(read_lines(tools_.filePath("log")),
                 (QStringList{"[--]", "[-v x; rm -rf ~]", "trash --empty", "open [https://a.example/?q=1&r=$(id)]"}));
    }

    // Covers what a shell command's output, error text and exit status turn into. The columns give
    // the script, the status of the whole run and both streams.
    void shell_script_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The command's last line break is dropped and the printer adds its own. Were it kept, the
        // output would end in two, as happens when a file is read as text.
        QTest::newRow("output without final line break") << "do shell script \"echo hi; echo there\"" << 0
                                                         << "hi\nthere\n" << "";
        // The quotes are escaped once for C++ and once for the script, so the shell sees printf
        // '%s|' "a  b" '$HOME'. Both blanks survive, the single-quoted name is not expanded, and
        // printf repeats its format for each argument: a  b|$HOME|.
        QTest::newRow("text passes unchanged") << "do shell script \"printf '%s|' \\\"a  b\\\" '$HOME'\"" << 0
                                               << "a  b|$HOME|\n" << "";
        // The result is the text "41", which the addition turns into a number, giving 42.
        QTest::newRow("result is usable") << "set n to do shell script \"echo 41\"\nn + 1" << 0 << "42\n" << "";
        // The command's status 3 becomes the error number in parentheses, while the run as a whole
        // still ends with 1. The range 0:39 spans the whole statement, quotes included.
        QTest::newRow("failure carries stderr and status")
            << "do shell script \"echo oops >&2; exit 3\"" << 1 << ""
            << "0:39: execution error: oops (3)\n";
        // With nothing on the error stream a general sentence takes the place of the message, and
        // the command's status is still reported.
        QTest::newRow("failure without stderr") << "do shell script \"exit 2\"" << 1 << ""
                                                << "0:24: execution error: The command exited with a non-zero status. (2)\n";
    }

    void shell_script()
    {
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // These commands run in a real shell with the machine's own PATH. init() puts the fake
        // folder back before the next row.
        qputenv("PATH", saved_path_);
        Run r;
        run(script, r);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, status);
    }

    // The rows pin down how a desktop entry's Exec line becomes an argument list: blanks separate,
    // double quotes group, and percent codes are handled by the splitter.
    void exec_lines_split_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("argv");
        QTest::newRow("plain") << "firefox %u" << QStringList{"firefox"};
        // Field codes stand for files, icons or names that are not supplied here. They vanish
        // completely and leave no empty arguments behind.
        QTest::newRow("field codes dropped") << "app --new %F %i %c %k" << QStringList{"app", "--new"};
        QTest::newRow("quoted with blanks") << "\"/opt/My App/run\" --flag" << QStringList{"/opt/My App/run", "--flag"};
        // Inside double quotes a backslash escapes a quote or a dollar sign. The line reads sh -c
        // "echo \"hi\" \$x", and its third argument comes out as echo "hi" $x.
        QTest::newRow("escapes in quotes") << "sh -c \"echo \\\"hi\\\" \\$x\"" << QStringList{"sh", "-c", "echo \"hi\" $x"};
        // A doubled percent sign is the way to write one literally, so 100%% gives 100% and is not
        // dropped as an unknown code.
        QTest::newRow("percent") << "tool 100%%" << QStringList{"tool", "100%"};
        // Semicolons and bars are ordinary characters, because the arguments go to the program
        // without a shell: "a;rm" stays one argument.
        QTest::newRow("no shell meaning") << "echo a;rm b|c" << QStringList{"echo", "a;rm", "b|c"};
        // A quoted empty string is a real argument and is kept, in contrast to a dropped field
        // code.
        QTest::newRow("empty quoted argument") << "tool \"\"" << QStringList{"tool", ""};
    }

    // split_exec() works on standard strings, so its result is converted to a QStringList, which
    // lets QCOMPARE report the differing index and values.
    void exec_lines_split()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, argv);
        QStringList got;
        for (const std::string &arg : DesktopEntry::split_exec(exec.toStdString()))
            got << QString::fromStdString(arg);
        QCOMPARE(got, argv);
    }

    // A compositor's replies: what the window code reads, and what it must refuse whole.
    void compositor_replies_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("width");
        // The blanks before and after the object are legal JSON and must not count as stray bytes.
        QTest::newRow("a window") << " {\"name\": \"Alpha\", \"rect\": {\"x\": 0, \"width\": 640.0}, \"nodes\": [], \"focused\": true} "
                                  << true << "Alpha" << 640.0;
        QTest::newRow("escapes") << "{\"name\": \"a\\\"b\\\\c\\n\\u00e9\\ud83c\\udfb9\", \"rect\": {\"width\": -1e2}}" << true
                                 << QString::fromUtf8("a\"b\\c\né🎹") << -100.0;
        // A reply without a name or a rect is still valid; the reader falls back to an empty name
        // and a width of 0.
        QTest::newRow("missing members") << "{\"id\": 4}" << true << "" << 0.0;
        QTest::newRow("truncated") << "{\"name\": \"Alpha\", \"rect\": {\"x\": 0" << false << "" << 0.0;
        QTest::newRow("unterminated text") << "{\"name\": \"Alp" << false << "" << 0.0;
        // A complete object followed by more text is refused, so two replies run together cannot
        // pass as one.
        QTest::newRow("trailing bytes") << "{\"name\": \"Alpha\"} x" << false << "" << 0.0;
        QTest::newRow("bad escape") << "{\"name\": \"\\uZZZZ\"}" << false << "" << 0.0;
        // 100000 opening brackets that are never closed. The text has to be refused as incomplete,
        // without the nesting depth exhausting the stack.
        QTest::newRow("nested past any tree") << QString(100000, QLatin1Char('[')) << false << "" << 0.0;
        QTest::newRow("empty") << "" << false << "" << 0.0;
    }

    void compositor_replies()
    {
        QFETCH(QString, json);
        QFETCH(bool, valid);
        // Read as the sway client reads a reply: whole, or not at all.
        const nlohmann::json tree = nlohmann::json::parse(json.toStdString(), nullptr, false);
        // Parsing is called with exceptions turned off, so bad text gives a discarded value rather
        // than a throw, and that is what this compares with the expected validity.
        QCOMPARE(!tree.is_discarded(), valid);
        // A discarded value is not an object, and asking it for a member would throw, so the
        // invalid rows end here.
        if (tree.is_discarded())
            return;
        // QTEST compares with the column named in its second argument, which is why name and width
        // are not fetched above. value() supplies the default when the member is missing.
        QTEST(QString::fromStdString(tree.value("name", std::string())), "name");
        QTEST(tree.contains("rect") ? tree["rect"].value("width", 0.0) : 0.0, "width");
    }

    // Starts an application by way of its desktop entry. The same entry is found by the last part
    // of its file name, "Safari", and by its Name, "Web Browser"; a name matching neither is an
    // error.
    void activate_starts_the_desktop_entry()
    {
        QTemporaryDir data;
        QDir(data.path()).mkpath("applications");
        const QString marker = data.filePath("started");
        QFile entry(data.filePath("applications/org.example.Safari.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // Splitting the line turns 100%% into 100% and drops %U, so the shell writes "100%" into
        // the marker file. The shell is named by full path because PATH holds only the fake
        // folder.
        entry.write("[Desktop Entry]\nType=Application\nName=Web Browser\nExec=/bin/sh -c \"echo 100%% > '"
                    + marker.toUtf8() + "'\" %U\n");
        entry.close();
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        // Points at a folder that does not exist, so applications installed on this machine cannot
        // match. The dead bus address below likewise keeps a running application from answering.
        qputenv("XDG_DATA_DIRS", data.filePath("none").toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        Run r;
        run("tell application \"Safari\" to activate", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The program may still be starting when the script returns, hence the wait. It tests the
        // size and not mere existence, because the shell creates the file on redirection before
        // echo has written to it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
        QCOMPARE(read_lines(marker), QStringList{"100%"});

        // The second lookup goes by the Name in the entry, and just the status is checked. In the
        // failing script after it, "activate" starts at 35 and ends at 43, which is the range in
        // the message.
        run("tell application \"Web Browser\" to activate", r);
        QCOMPARE(r.status, 0);
        run("tell application \"Nothing Here\" to activate", r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString::fromUtf8("35:43: execution error: Can’t get application \"Nothing Here\": "
                                          "no desktop entry matches it. (-1728)\n"));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    // An application ID is matched against the whole file name of an entry without regard to case,
    // and the result is shown under the entry's Name. An ID without an entry gives an error whose
    // range covers the application id expression, not the tell around it.
    void application_id_names_its_desktop_entry_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("error");
        QTest::newRow("Flatpak ID, Mac's case") << "application id \"com.spotify.client\"" << "application \"Spotify\"\n"
                                               << QString();
        QTest::newRow("told") << "tell application id \"com.spotify.Client\" to activate" << QString() << QString();
        // "Client" would do as an application name, as "Safari" does in the test above, but as an
        // ID it must match in full.
        QTest::newRow("the entry's last part is no ID")
            << "application id \"Client\"" << QString()
            << "0:23: execution error: application id \"Client\" is not supported on this system. (-1708)\n";
        QTest::newRow("no such entry")
            << "tell application id \"com.example.None\" to activate" << QString()
            << "5:38: execution error: application id \"com.example.None\" is not supported on this system. (-1708)\n";
    }

    // Each row gets a fresh data folder holding one entry, with the system folders pointed at a
    // path that does not exist.
    void application_id_names_its_desktop_entry()
    {
        QFETCH(QString, script);
        QFETCH(QString, out);
        QFETCH(QString, error);
        QTemporaryDir data;
        QDir(data.path()).mkpath("applications");
        QFile entry(data.filePath("applications/com.spotify.Client.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Spotify\nExec=/bin/true\n");
        entry.close();
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_DATA_DIRS", data.filePath("none").toUtf8());
        Run r;
        run(script, r);
        // Unset before the comparisons, because a failing QCOMPARE returns at once. Later tests
        // would otherwise inherit paths into a folder that is deleted when this function ends.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
        QCOMPARE(r.err, error);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, error.isEmpty() ? 0 : 1);
    }

    // In each script %1 stands for the temporary folder. The error column holds just the end of
    // the message, since the start contains a range and a path that change from run to run.
    void read_gives_a_file_as_text_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("error");
        // The file ends in a line break of its own and the printer adds another, hence two at the
        // end.
        QTest::newRow("whole file") << "read POSIX file \"%1/notes.txt\"" << "one\ntwo\n\n" << QString();
        QTest::newRow("alias of a path in a variable")
            << "set p to \"%1/notes.txt\"\nset f to POSIX file p\nread (alias f) as «class utf8»" << "one\ntwo\n\n"
            << QString();
        // The line break at the end of the file does not produce an empty third paragraph. Reading
        // with a linefeed delimiter, in the next row, follows the same rule.
        QTest::newRow("as text, by lines")
            << "paragraphs of (read POSIX file \"%1/notes.txt\" as text)" << "one, two\n" << QString();
        QTest::newRow("using delimiter") << "read POSIX file \"%1/notes.txt\" using delimiter linefeed" << "one, two\n"
                                         << QString();
        // The byte 0xE9 is "é" in Latin-1 but is incomplete as UTF-8. It becomes the replacement
        // character and the rest of the text is still delivered.
        QTest::newRow("stray byte") << "read POSIX file \"%1/latin1.txt\"" << QString::fromUtf8("caf\uFFFD\n") << QString();
        // Reading an empty file is an error, not empty text, so a script can tell it from a file
        // that has contents.
        QTest::newRow("empty file") << "read POSIX file \"%1/empty\"" << QString() << "End of file error. (-39)";
        QTest::newRow("missing file") << "read POSIX file \"%1/none\"" << QString() << "/none wasn’t found. (-43)";
        QTest::newRow("folder") << "read POSIX file \"%1\"" << QString() << "is not allowed. (-5000)";
        QTest::newRow("part of a file") << "read POSIX file \"%1/notes.txt\" for 3" << QString()
                                        << "“read … for” is not supported on this system. (-1708)";
        // The double hyphen starts a comment in the script. It is there so that %1 occurs in this
        // row too, since QString::arg() expects a placeholder to fill.
        QTest::newRow("reference number") << "read 3 -- of %1" << QString()
                                          << "“read” of a file reference number is not supported on this system. (-1708)";
    }

    // Builds the three files, runs the row's script against their folder and compares the output,
    // the status and the tail of the error.
    void read_gives_a_file_as_text()
    {
        QFETCH(QString, script);
        QFETCH(QString, out);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // QFile closes, and so flushes, when the lambda returns, which puts the bytes on disk
        // before the script runs.
        const auto write = [&folder](const char *name, const QByteArray &bytes) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("notes.txt", "one\ntwo\n");
        write("latin1.txt", "caf\xe9");
        write("empty", "");
        Run r;
        run(script.arg(folder.path()), r);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, error.isEmpty() ? 0 : 1);
        // On success the error stream must be completely empty; on failure its last line must end
        // with the expected text. The full message is shown when the check fails.
        QVERIFY2(error.isEmpty() ? r.err.isEmpty() : r.err.trimmed().endsWith(error), qPrintable(r.err));
    }

    // zenity reports an extra button by printing its label with exit status 1, and a closed window
    // with the same status and no text, so the printed text has to tell them apart. Status 5 means
    // that the time ran out. With an entry field, status 0 comes with the typed text.
    void dialogs_through_zenity_data()
    {
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gaveUp");
        QTest::addColumn<QString>("error");
        QTest::newRow("button clicked") << "Yes\n" << 1 << false << "Yes" << "" << false << "";
        // A button called "Cancel" does not come back as a reply. It raises the same error as
        // closing the window.
        QTest::newRow("cancel button") << "Cancel\n" << 1 << false << "" << "" << false << "User canceled. (-128)";
        QTest::newRow("window closed") << "" << 1 << false << "" << "" << false << "User canceled. (-128)";
        QTest::newRow("gave up") << "" << 5 << false << "" << "" << true << "";
        // A confirmed entry names no button, so the reply takes the default one, "Yes", and the
        // line break after the typed text is removed.
        QTest::newRow("answer typed") << "typed text\n" << 0 << true << "Yes" << "typed text" << false << "";
        QTest::newRow("answer canceled") << "" << 1 << true << "" << "" << false << "User canceled. (-128)";
    }

    // Both dialog tools are present and share one log. Finding zenity's own --entry or --question
    // option there shows that it is preferred over kdialog.
    void dialogs_through_zenity()
    {
        QFETCH(QString, out);
        QFETCH(int, status);
        QFETCH(bool, answer);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, gaveUp);
        QFETCH(QString, error);
        write_logging_tool("zenity");
        write_logging_tool("kdialog");
        qputenv("FAKE_OUT", out.toUtf8());
        qputenv("FAKE_STATUS", QByteArray::number(status));
        DialogRequest request;
        request.text = "Go on?";
        request.buttons = {"Cancel", "No", "Yes"};
        request.default_button = "Yes";
        request.wants_answer = answer;
        // Set in each row, yet the rows that do not ask for an answer expect empty text back, so
        // the default must not leak into their reply.
        request.default_answer = "x";
        DialogReply reply;
        DesktopActions actions;
        QCOMPARE(failure([&]() { reply = actions.display_dialog(request); }), error);
        // When display_dialog() throws, the assignment to reply does not happen, so its fields say
        // nothing and are not compared.
        if (error.isEmpty()) {
            QCOMPARE(QString::fromStdString(reply.button), button);
            QCOMPARE(QString::fromStdString(reply.text), text);
            QCOMPARE(reply.gave_up, gaveUp);
        }
        const QStringList args = read_lines(tools_.filePath("log"));
        QVERIFY2(args.contains(answer ? "[--entry]" : "[--question]"), qPrintable(args.join(' ')));
        QVERIFY(args.contains("[Go on?]"));
    }

    // kdialog names no button and tells them apart by exit status: 0 for yes, 1 for no and 2 for
    // cancel. The result column holds either the button's label or the error text.
    void dialog_buttons_through_kdialog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("result");
        QTest::newRow("rightmost") << 0 << "Yes";
        QTest::newRow("middle") << 1 << "No";
        QTest::newRow("cancel") << 2 << "User canceled. (-128)";
    }

    // With no zenity in the folder, kdialog is used. The buttons run from left to right as Cancel,
    // No, Yes: the rightmost takes the yes role, the middle one the no role, and each label is
    // passed on explicitly. The whole argument list is compared, so its order counts.
    void dialog_buttons_through_kdialog()
    {
        QFETCH(int, status);
        QFETCH(QString, result);
        write_logging_tool("kdialog");
        qputenv("FAKE_STATUS", QByteArray::number(status));
        DialogRequest request;
        request.text = "Save?";
        request.buttons = {"Cancel", "No", "Yes"};
        DesktopActions actions;
        DialogReply reply;
        const QString error = failure([&]() { reply = actions.display_dialog(request); });
        QCOMPARE(error.isEmpty() ? QString::fromStdString(reply.button) : error, result);
        QCOMPARE(read_lines(tools_.filePath("log")),
                 (QStringList{"[--yesnocancel]", "[Save?]", "[--yes-label]", "[Yes]", "[--no-label]", "[No]",
                              "[--cancel-label]", "[Cancel]"}));
    }

    // Walks through an alert and three list choices in one function. The environment is changed
    // between calls to script the next reply, while the log keeps growing.
    void alert_and_list_choices()
    {
        write_logging_tool("zenity");
        DesktopActions actions;
        qputenv("FAKE_STATUS", "1");
        qputenv("FAKE_OUT", "OK\n");
        // An empty button list falls back to a single "OK", which zenity prints with status 1 as
        // it does for an extra button.
        QCOMPARE(actions.display_alert("Done", "All good", {}).button, std::string("OK"));
        // Title and message travel as one argument with a line break between them, so the log
        // shows the opening bracket on one line and the closing bracket on a later one.
        QVERIFY(read_lines(tools_.filePath("log")).contains("[Done"));
        QVERIFY(read_lines(tools_.filePath("log")).contains("All good]"));

        qputenv("FAKE_STATUS", "0");
        qputenv("FAKE_OUT", "b\n");
        QCOMPARE(actions.choose_from_list({"a", "b"}, "Pick", {}, false), std::vector<std::string>{"b"});
        // Cancelling a list gives an empty selection, where cancelling a dialog raises an error.
        qputenv("FAKE_STATUS", "1");
        qputenv("FAKE_OUT", "");
        QVERIFY(actions.choose_from_list({"a", "b"}, "Pick", {}, false).empty());

        // Removing zenity forces the kdialog route for the rest of this function.
        QFile::remove(tools_.filePath("zenity"));
        write_logging_tool("kdialog");
        qputenv("FAKE_STATUS", "0");
        // kdialog returns positions counted from 1, not the labels: 1 and 3 pick "-a" and "c". An
        // item that looks like an option, or one with a blank in it, thus comes back intact. The
        // empty prompt is replaced by a standard sentence, as the last check shows.
        qputenv("FAKE_OUT", "1\n3\n");
        QCOMPARE(actions.choose_from_list({"-a", "b b", "c"}, "", {"c"}, true),
                 (std::vector<std::string>{"-a", "c"}));
        QVERIFY(read_lines(tools_.filePath("log")).contains("[Please make your selection:]"));
    }

    // The first two calls fail because the folder has no dialog tool. The message starts with the
    // command that the script used, which differs from call to call.
    void dialog_without_tool_or_session()
    {
        DesktopActions actions;
        QCOMPARE(failure([&]() { actions.display_dialog(DialogRequest{}); }),
                 QStringLiteral("display dialog needs zenity or kdialog (Debian package zenity). (-2700)"));
        QCOMPARE(failure([&]() { actions.choose_from_list({"a"}, "", {}, false); }),
                 QStringLiteral("choose from list needs zenity or kdialog (Debian package zenity). (-2700)"));
        // zenity is now present and the session gone, as init() has already cleared
        // WAYLAND_DISPLAY. The error must name the missing session and not a missing tool.
        qunsetenv("DISPLAY");
        write_logging_tool("zenity");
        QCOMPARE(failure([&]() { actions.display_alert("x", "", {}); }),
                 QStringLiteral("display alert needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY "
                                "is set. (-2700)"));
    }

    // An empty first column means X11, where one program both copies and pastes. Wayland has a
    // separate program for each direction.
    void clipboard_round_trip_data()
    {
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("copier");
        QTest::addColumn<QString>("paster");
        QTest::newRow("xclip") << "" << "xclip" << "xclip";
        QTest::newRow("xsel") << "" << "xsel" << "xsel";
        QTest::newRow("wayland") << "wayland-0" << "wl-copy" << "wl-paste";
    }

    // The fake clipboard is a file in the tool folder. It does not exist at the start of a row,
    // which stands for a clipboard that nothing has been copied to.
    void clipboard_round_trip()
    {
        QFETCH(QString, wayland);
        QFETCH(QString, copier);
        QFETCH(QString, paster);
        if (!wayland.isEmpty())
            qputenv("WAYLAND_DISPLAY", wayland.toUtf8());
        const QByteArray store = tools_.filePath("clip").toUtf8();
        // Like the real tools, the copier leaves a child behind that keeps stderr open.
        const QByteArray copy = "/bin/cat > '" + store + "'\n( /bin/sleep 5 ) &\nexit 0\n";
        // The bodies use /bin/cat and /bin/sleep by full path, because PATH holds only the fakes.
        // Before the first copy the paster prints an error and exits with 1, as a real tool does
        // when no text is on offer.
        const QByteArray paste = "[ -f '" + store + "' ] || { echo 'Error: target STRING not available' >&2; exit 1; }\n"
                                 "/bin/cat '" + store + "'\n";
        // With one program for both directions, an argument containing "-o" means paste and
        // anything else means copy. The copied text arrives on standard input, so its contents
        // cannot affect this choice.
        if (copier == paster) {
            write_tool(tools_.filePath(copier),
                       "case \"$*\" in *-o*) " + paste + ";; *) " + copy + ";; esac\n");
        } else {
            write_tool(tools_.filePath(copier), copy);
            write_tool(tools_.filePath(paster), paste);
        }
        DesktopActions actions;
        // The paster's failure on an empty clipboard has to come back as empty text, not as an
        // error.
        QCOMPARE(QString::fromStdString(actions.clipboard()), QString());
        QElapsedTimer timer;
        timer.start();
        actions.set_clipboard("line one\nsecond \"line\" -n");
        // The child left behind sleeps for 5 seconds with the error stream open. Reading that
        // stream to its end would take at least as long, so staying under 4 seconds shows that the
        // call returned when the copier itself exited.
        QVERIFY2(timer.elapsed() < 4000, "waited for the copy left serving the clipboard");
        // The text holds a line break, quotes and a trailing "-n" and has no final line break; all
        // of it must come back exactly.
        QCOMPARE(QString::fromStdString(actions.clipboard()), QStringLiteral("line one\nsecond \"line\" -n"));
    }

    // Three failures in turn: no X11 tool, no Wayland tool, and a Wayland tool that runs but
    // fails. In the last, the tool's own error text becomes the message, without its line break.
    void clipboard_tools_missing()
    {
        DesktopActions actions;
        QCOMPARE(failure([&]() { actions.clipboard(); }),
                 QStringLiteral("the clipboard needs xclip or xsel (Debian package xclip). (-2700)"));
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QCOMPARE(failure([&]() { actions.set_clipboard("x"); }),
                 QStringLiteral("set the clipboard needs wl-copy (Debian package wl-clipboard). (-2700)"));
        write_tool(tools_.filePath("wl-copy"), "echo 'Failed to connect to a Wayland server' >&2\nexit 1\n");
        QCOMPARE(failure([&]() { actions.set_clipboard("x"); }),
                 QStringLiteral("set the clipboard: Failed to connect to a Wayland server (-2700)"));
    }

    // Looks for a real process. A copy of sleep under an unusual name gives one that nothing else
    // on the machine should share. The name has 14 characters, within the 15 that Linux keeps as a
    // process's short name.
    void running_from_proc()
    {
        const QString program = tools_.filePath("korvanefakeapp");
        QVERIFY(QFile::copy("/bin/sleep", program));
        QProcess app;
        app.start(program, {"30"});
        QVERIFY(app.waitForStarted());
        // A dead bus address, so that the answers have to come from the process list and not from
        // a service on the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        DesktopActions actions;
        // Case and blanks are ignored, so "Korvane Fake App" finds korvanefakeapp. The name must
        // still match to its end: the shorter "Korvane Fake" is not enough.
        QVERIFY(actions.is_running("KorvaneFakeApp"));
        QVERIFY(actions.is_running("Korvane Fake App"));
        QVERIFY(!actions.is_running("Korvane Fake"));
        QVERIFY(!actions.is_running("Korvane Absent App"));
        Run r;
        // The same lookup from a script, by way of System Events. The third item searches the list
        // of all process names.
        run("tell application \"System Events\" to return {exists process \"Korvane Fake App\", "
            "exists process \"Korvane Absent App\", (name of every process) contains \"korvanefakeapp\"}", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("true, false, true\n"));
        app.kill();
        // Waiting also collects the dead child. Until then it would remain in the process table
        // and might still be found.
        app.waitForFinished();
        QVERIFY(!actions.is_running("KorvaneFakeApp"));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // In the path column, HOME stands for the temporary home folder. A row that must fail holds
    // the error text there instead. Folder paths end in a slash, the temporary folder's included,
    // although TMPDIR is set without one.
    void user_folders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("home") << "home folder" << "HOME/";
        // The desktop has no line in the settings file that the test writes, so it falls back to
        // its default name under the home folder. The movies folder does the same with Videos.
        QTest::newRow("desktop by default") << "desktop" << "HOME/Desktop/";
        QTest::newRow("music from user-dirs") << "music folder" << "HOME/Tunes/";
        QTest::newRow("absolute in user-dirs") << "pictures folder" << "/srv/pictures/";
        QTest::newRow("movies are videos") << "movies folder" << "HOME/Videos/";
        QTest::newRow("temporary") << "temporary items" << "/var/tmp/x/";
        QTest::newRow("no counterpart") << "library folder" << "path to library folder is not supported on this "
                                                               "system. (-1708)";
    }

    // Resolves folder names through a user-dirs.dirs file in a home folder of the test's own. The
    // actions object is the dry-run one, whose path_to() still returns real paths.
    void user_folders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QTemporaryDir home;
        QDir(home.path()).mkpath(".config");
        QFile dirs(home.filePath(".config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The file covers three cases: a comment to be skipped, a path that starts with $HOME and
        // needs expanding, and an absolute path to be taken as it stands.
        dirs.write("# written by xdg-user-dirs-update\nXDG_MUSIC_DIR=\"$HOME/Tunes\"\n"
                   "XDG_PICTURES_DIR=\"/srv/pictures\"\n");
        dirs.close();
        const QByteArray saved_home = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // Unset so that the settings are looked for in .config under the temporary home folder and
        // not in a folder the user has configured.
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("TMPDIR", "/var/tmp/x");
        DryRunActions actions(std::cout);
        QString got;
        const QString error = failure([&]() { got = QString::fromStdString(actions.path_to(folder.toStdString())); });
        // Put back before the comparison, since a mismatch would leave the function at once and
        // the later tests would run with a home folder that is gone.
        qputenv("HOME", saved_home);
        qunsetenv("TMPDIR");
        QCOMPARE(error.isEmpty() ? got : error, QString(path).replace("HOME", home.path()));
    }

    // The dry-run actions write one script-like line per call and return a fixed, harmless answer.
    // The test calls them in sequence, checks the answers on the way and compares the whole
    // transcript at the end.
    void dry_run_lines()
    {
        std::ostringstream out;
        DryRunActions actions(out);
        DialogRequest request;
        request.text = "Name?";
        request.title = "Fader";
        request.buttons = {"Cancel", "OK"};
        request.wants_answer = true;
        request.default_answer = "Bob";
        request.icon = "note";
        request.giving_up_after = 2.5;
        const DialogReply reply = actions.display_dialog(request);
        // The request sets no default button, and the reply names the last one. The alert below
        // behaves alike, with "B" out of {"A", "B"}, and the text reply is the default answer.
        QCOMPARE(reply.button, std::string("OK"));
        QCOMPARE(reply.text, std::string("Bob"));
        QCOMPARE(actions.display_alert("Done", "", {"A", "B"}).button, std::string("B"));
        // A list choice returns the first item, so a script that uses the selection can go on.
        QCOMPARE(actions.choose_from_list({"a", "b"}, "", {}, true), std::vector<std::string>{"a"});
        QCOMPARE(actions.clipboard(), std::string());
        actions.set_clipboard("tab\there");
        actions.launch("TextEdit");
        // Queries report a quiet machine: nothing running, the player stopped, an empty track,
        // position 0 and no processes. Each still leaves its line in the transcript.
        QVERIFY(!actions.is_running("Spotify"));
        QCOMPARE(actions.player_state("Spotify"), std::string("stopped"));
        actions.delay(0.25);
        // The return character is written as the escape \r, so it cannot break the
        // one-line-per-call format.
        actions.keystroke("\r", {"shift down"});
        // A modifier is written without quotes and without its "down" suffix, giving "key down
        // command". An ordinary key is quoted, giving key up "x".
        actions.key_toggle("command down", true);
        actions.key_toggle("x", false);
        QCOMPARE(actions.current_track("Music").name, std::string());
        QCOMPARE(actions.player_position("Music"), 0.0);
        actions.set_player_position("Music", 12.5);
        QVERIFY(!actions.process_exists("Spotify"));
        QVERIFY(actions.process_names().empty());
        QVERIFY(!actions.is_frontmost("Finder"));
        actions.set_frontmost("Finder");
        // Empty parts are kept in this split, so the final "" in the expected list stands for the
        // line break after the last line. The tab in the clipboard text appears as \t.
        QCOMPARE(QString::fromStdString(out.str()).split('\n'),
                 (QStringList{"display dialog \"Name?\" with title \"Fader\" buttons {\"Cancel\", \"OK\"} "
                              "default answer \"Bob\" with icon note giving up after 2.5",
                              "display alert \"Done\" buttons {\"A\", \"B\"}",
                              "choose from list {\"a\", \"b\"} with multiple selections allowed",
                              "get the clipboard", "set the clipboard to \"tab\\there\"",
                              "tell application \"TextEdit\" to launch", "application \"Spotify\" is running",
                              "tell application \"Spotify\" to get player state", "delay 0.25",
                              "tell application \"System Events\" to keystroke \"\\r\" using {shift down}",
                              "tell application \"System Events\" to key down command",
                              "tell application \"System Events\" to key up \"x\"",
                              "tell application \"Music\" to get current track",
                              "tell application \"Music\" to get player position",
                              "tell application \"Music\" to set player position to 12.5",
                              "tell application \"System Events\" to exists process \"Spotify\"",
                              "tell application \"System Events\" to get name of every process",
                              "tell application \"System Events\" to get frontmost of process \"Finder\"",
                              "tell application \"System Events\" to set frontmost of process \"Finder\" to true", ""}));
    }

    // What Spotify and Music scripts read and change beyond play and pause, against a player on
    // a bus of its own; the player starts with shuffle off, no repeat and a Spotify track.
    void player_options_over_mpris_data()
    {
        // The last column lists the changes the players recorded. Reading a property leaves no
        // entry there, so the rows that merely read expect an empty list.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QStringList>("calls");
        const QString spotify = "tell application \"Spotify\" to ";
        const QString music = "tell application \"Music\" to ";
        QTest::newRow("play track uri") << spotify + "play track \"spotify:track:4uLU6hMCjMI75M1A2tKUQC\"" << ""
                                        << QStringList{"OpenUri=spotify:track:4uLU6hMCjMI75M1A2tKUQC"};
        QTest::newRow("play track of a variable") << "set u to \"spotify:playlist:37i9dQZF1DXcBWIGoYBM5M\"\n" + spotify
                                                         + "play track u"
                                                  << "" << QStringList{"OpenUri=spotify:playlist:37i9dQZF1DXcBWIGoYBM5M"};
        QTest::newRow("play track file with quote") << music + "play track \"file:///tmp/it's a b.mp3\"" << ""
                                                    << QStringList{"OpenUri=file:///tmp/it's a b.mp3"};
        // Text that looks like a number, a typed value or a command-line option must reach the
        // player as a plain string. This row and the next two cover one case each.
        QTest::newRow("play track text that reads as a number") << spotify + "play track \"42\"" << ""
                                                                << QStringList{"OpenUri=42"};
        QTest::newRow("play track text that reads as a value") << spotify + "play track \"<true>\"" << ""
                                                               << QStringList{"OpenUri=<true>"};
        // Four backslashes in C++ are two in the script, which stand for one in the text, so the
        // player gets a\b.
        QTest::newRow("play track text like an option") << spotify + "play track \"--dest=x a\\\\b\"" << ""
                                                        << QStringList{"OpenUri=--dest=x a\\b"};
        QTest::newRow("shuffling read") << spotify + "get shuffling" << "false" << QStringList{};
        // The player starts with shuffle off, so negating the current value sends true. The
        // script's last statement is the assignment, and its value is what gets printed.
        QTest::newRow("shuffling toggled") << spotify + "set shuffling to not shuffling" << "true"
                                           << QStringList{"Shuffle=true"};
        QTest::newRow("shuffle enabled") << music + "set shuffle enabled to true\n" + music + "get shuffle enabled"
                                         << "true" << QStringList{"Shuffle=true"};
        QTest::newRow("repeating read") << spotify + "get repeating" << "false" << QStringList{};
        QTest::newRow("repeating on") << spotify + "set repeating to true\n" + spotify + "get repeating" << "true"
                                      << QStringList{"LoopStatus=Playlist"};
        // The words of the script map onto the player's loop states: one is Track, all is Playlist
        // and off is None. The yes-or-no "repeating" switches to Playlist when turned on.
        QTest::newRow("song repeat one") << music + "set song repeat to one\n" + music + "get song repeat" << "one"
                                         << QStringList{"LoopStatus=Track"};
        QTest::newRow("song repeat off") << music + "set song repeat to all\n" + music + "set song repeat to off\n"
                                                + music + "get song repeat"
                                         << "off" << QStringList{"LoopStatus=Playlist", "LoopStatus=None"};
        // The player's metadata holds a web address and a path-like track ID, while the script
        // expects the colon form. Both have to be reduced to the bare ID at the end, without the
        // query part after the question mark.
        QTest::newRow("spotify url") << spotify + "get spotify url of current track"
                                     << "spotify:track:4uLU6hMCjMI75M1A2tKUQC" << QStringList{};
        // Setting the text item delimiters to a colon splits the three-part ID, and its last item
        // is the bare track ID.
        QTest::newRow("id split on colons") << "tell application \"Spotify\"\nset i to id of current track\nend tell\n"
                                               "set AppleScript's text item delimiters to \":\"\n"
                                               "return last text item of i"
                                            << "4uLU6hMCjMI75M1A2tKUQC" << QStringList{};
        // A track kept in a variable must still give its name and address afterwards.
        QTest::newRow("track kept in a variable") << "tell application \"Spotify\"\nset t to current track\n"
                                                     "return {name of t, spotify url of t}\nend tell"
                                                  << "Intro, spotify:track:4uLU6hMCjMI75M1A2tKUQC" << QStringList{};
        // A track ID that does not come from Spotify is handed over unchanged, as the object path
        // the player reported.
        QTest::newRow("id of another player's track") << music + "get id of current track"
                                                      << "/org/mpris/MediaPlayer2/Track/12" << QStringList{};
    }

    // Puts two players on one private bus, runs the script and compares the changes they recorded.
    void player_options_over_mpris()
    {
        QFETCH(QString, script);
        QFETCH(QString, printed);
        QFETCH(QStringList, calls);
        // Done before the bus is created, because dbus-daemon is a real program of this machine
        // and not one of the fakes.
        qputenv("PATH", saved_path_);
        PrivateSessionBus bus;
        // An empty address is taken to mean that no bus could be started, so the test cannot go
        // on.
        if (bus.address().isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon is not available"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        const QString name = QStringLiteral("players");
        // Both players register the same object path, which a connection can hold once, so each
        // gets a connection and a name of its own.
        QDBusConnection spotify_connection = QDBusConnection::connectToBus(bus.address(), name);
        QDBusConnection music_connection = QDBusConnection::connectToBus(bus.address(), name + "2");
        FakeMediaPlayer spotify;
        // One player gives its track ID as a plain string and the other as an object path; the
        // code under test has to accept both types.
        spotify.metadata = {{"xesam:title", "Intro"},
                            {"xesam:url", "https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC?si=5e1f"},
                            {"mpris:trackid", "/com/spotify/track/4uLU6hMCjMI75M1A2tKUQC"}};
        FakeMediaPlayer music;
        music.metadata = {{"xesam:title", "Outro"},
                          {"mpris:trackid", QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/Track/12"))}};
        // The object is registered before the service name, so a client that finds the name also
        // finds something that answers.
        QVERIFY(spotify_connection.registerVirtualObject("/org/mpris/MediaPlayer2", &spotify));
        QVERIFY(spotify_connection.registerService("org.mpris.MediaPlayer2.spotify"));
        QVERIFY(music_connection.registerVirtualObject("/org/mpris/MediaPlayer2", &music));
        QVERIFY(music_connection.registerService("org.mpris.MediaPlayer2.music"));
        Run r;
        run(script, r);
        // Qt keeps a named connection until it is disconnected by name. Without this the next row
        // would get the old connection back under the same name, still tied to a bus that has
        // ended.
        QDBusConnection::disconnectFromBus(name);
        QDBusConnection::disconnectFromBus(name + "2");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out.trimmed(), printed);
        QCOMPARE(spotify.calls + music.calls, calls);
    }

    // The bus works but no player has a name on it. The command must fail with "isn't running"
    // rather than start the player or succeed silently. Its range 30:51 covers the 21 characters
    // of "set shuffling to true".
    void player_options_without_the_player()
    {
        qputenv("PATH", saved_path_);
        PrivateSessionBus bus;
        if (bus.address().isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon is not available"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        Run r;
        run("tell application \"Spotify\" to set shuffling to true", r);
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("30:51: execution error: Spotify got an error: Application isn't running. (-600)\n"));
    }

    // The desktop's colour-scheme setting, kept by GSettings' key-file backend in a folder of
    // this test's own; what the script did is read back with gsettings itself.
    void dark_mode_through_gsettings_data()
    {
        // The start column is the raw setting written before the script, and the stored column is
        // what gsettings prints afterwards, which includes the single quotes it puts around text.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("stored");
        const QString events = "tell application \"System Events\" to ";
        QTest::newRow("read light") << "default" << events + "return dark mode of appearance preferences" << "false"
                                    << "'default'";
        QTest::newRow("read dark") << "prefer-dark" << events + "tell appearance preferences to get dark mode"
                                   << "true" << "'prefer-dark'";
        // Dark mode is true for prefer-dark alone; both other values count as light.
        QTest::newRow("prefer light is not dark") << "prefer-light" << events + "get dark mode of appearance preferences"
                                                  << "false" << "'prefer-light'";
        QTest::newRow("set dark") << "default" << events + "set dark mode of appearance preferences to true" << "true"
                                  << "'prefer-dark'";
        // Turning dark mode off stores 'default' and not 'prefer-light', so no explicit preference
        // for light is left behind.
        QTest::newRow("set light") << "prefer-dark" << events + "tell appearance preferences to set dark mode to false"
                                   << "false" << "'default'";
        const QString toggle = "tell application \"System Events\"\ntell appearance preferences\n"
                               "set dark mode to not dark mode\nend tell\nend tell";
        QTest::newRow("toggle to dark") << "default" << toggle << "true" << "'prefer-dark'";
        QTest::newRow("toggle to light") << "prefer-dark" << toggle << "false" << "'default'";
        // Each toggle has to read the setting anew: from dark to default and back to dark. A value
        // remembered from the first toggle would leave the setting light.
        QTest::newRow("toggle twice") << "prefer-dark" << toggle + "\n" + toggle << "true" << "'prefer-dark'";
    }

    // Prepares a settings store of its own, writes the start value with the real gsettings, runs
    // the script and reads the store back by the same means.
    void dark_mode_through_gsettings()
    {
        QFETCH(QString, start);
        QFETCH(QString, script);
        QFETCH(QString, printed);
        QFETCH(QString, stored);
        QTemporaryDir config;
        qputenv("PATH", saved_path_);
        // The key-file backend stores settings under XDG_CONFIG_HOME, which points at the
        // temporary folder. The user's own desktop settings stay untouched, and each row begins
        // with an empty store.
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // Puts the schema and key between the verb and any value: {"set", "default"} runs
        // gsettings set org.gnome.desktop.interface color-scheme default. A non-zero exit gives an
        // empty string, which the check below takes to mean that the tool or the schema is
        // missing.
        auto gsettings = [](const QStringList &arguments) {
            QProcess tool;
            tool.start("gsettings", QStringList{arguments.front(), "org.gnome.desktop.interface", "color-scheme"}
                                        + arguments.mid(1));
            tool.waitForFinished(30000);
            return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()).trimmed() : QString();
        };
        if (gsettings({"get"}).isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("gsettings or the org.gnome.desktop.interface schema is missing "
                                               "(Debian packages libglib2.0-bin, gsettings-desktop-schemas)"));
        gsettings({"set", start});
        Run r;
        run(script, r);
        // Read while the variables still point at the temporary store; after they are unset,
        // gsettings would look at the user's own settings.
        const QString now = gsettings({"get"});
        qunsetenv("GSETTINGS_BACKEND");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out.trimmed(), printed);
        QCOMPARE(now, stored);
    }

    // XDG_DATA_DIRS points at an empty folder, where no settings schema can be found. The tool's
    // complaint must come through as the script's error, with the range 36:83 of the set command
    // inside the tell.
    void dark_mode_without_the_schema()
    {
        QTemporaryDir data;
        qputenv("PATH", saved_path_);
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
        qputenv("XDG_DATA_DIRS", data.path().toUtf8());
        Run r;
        run("tell application \"System Events\" to set dark mode of appearance preferences to true", r);
        qunsetenv("GSETTINGS_BACKEND");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_DIRS");
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("36:83: execution error: set dark mode: No schemas installed (-2700)\n"));
    }

    // Terminal's `do script` and iTerm's `write text` in the desktop's terminal: a stand-in
    // terminal logs its arguments and runs what follows its "-e", as a real one does, and the
    // shell that stays open afterwards says it started.
    void terminal_runs_the_command_data()
    {
        // CMD in a script is replaced by the row's command, and OUT in a command by the path of a
        // scratch file whose contents are compared with the last column.
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("wrote");
        QTest::newRow("do script") << "x-terminal-emulator" << "tell application \"Terminal\" to do script \"CMD\""
                                   << "echo ran > OUT" << "ran";
        // The doubled escapes leave \" in the script and a plain quote for the shell. $0 prints
        // "sh" and $# prints 0, so the command must run without any extra positional arguments
        // reaching it.
        QTest::newRow("quotes and dollars stay as typed")
            << "x-terminal-emulator" << "tell application \"Terminal\"\ndo script \"CMD\"\nend tell"
            << "printf '%s|' \\\"a  b\\\" '$HOME' \\\"$0\\\" \\\"$#\\\" > OUT" << "a  b|$HOME|sh|0|";
        // A trailing ampersand, like the trailing comment in the next row, would clash with
        // anything added on the same line: "&" followed by a semicolon is a syntax error, and a
        // comment would swallow the addition. The shell that stays open must start all the same.
        QTest::newRow("ends in the background") << "x-terminal-emulator" << "tell application \"Terminal\" to do script \"CMD\""
                                                << "echo bg > OUT &" << "bg";
        QTest::newRow("ends in a comment") << "xdg-terminal-exec" << "tell application \"Terminal\" to do script \"CMD\""
                                           << "echo c > OUT # see notes" << "c";
        QTest::newRow("two lines") << "xdg-terminal-exec" << "tell application \"Terminal\" to do script \"CMD\""
                                   << "echo one > OUT\necho two >> OUT" << "one\ntwo";
        QTest::newRow("iTerm write text")
            << "xdg-terminal-exec"
            << "tell application \"iTerm\"\ntell current session of current window\nwrite text \"CMD\"\nend tell\nend tell"
            << "cd / && pwd > OUT" << "/";
    }

    // Checks three things per row: the command ran, the user's shell was started, and the terminal
    // received the command as a separate, unaltered argument.
    void terminal_runs_the_command()
    {
        QFETCH(QString, terminal);
        QFETCH(QString, script);
        QFETCH(QString, command);
        QFETCH(QString, wrote);
        const QString out = tools_.filePath("out");
        const QString shell_log = tools_.filePath("shell");
        command.replace("OUT", out);
        write_tool(tools_.filePath(terminal), "for a in \"$@\"; do echo \"[$a]\" >> \"$TOOL_LOG\"; done\n"
                                              "[ \"$1\" = -e ] && shift\nPATH=/usr/bin:/bin exec \"$@\"\n");
        write_tool(tools_.filePath("fake-shell"), "echo started > '" + shell_log.toUtf8() + "'\n");
        // SHELL names a fake that writes one line and exits, so the test can see the interactive
        // shell start without having one left open.
        qputenv("SHELL", tools_.filePath("fake-shell").toUtf8());
        Run r;
        // A script's text literal takes a line break as \n, so the real line breaks in a command
        // are turned into that escape before it is inserted.
        run(QString(script).replace("CMD", QString(command).replace("\n", "\\n")), r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The terminal may run on after the script has returned, so both files are polled. The
        // command's output gets a wait of its own, because a background command may finish after
        // the shell has started.
        QTRY_COMPARE_WITH_TIMEOUT(read_lines(shell_log), QStringList{"started"}, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(read_lines(out).join('\n'), wrote, 20000);
        // The terminal gets the command as it was written, in one argument of its own.
        const QString written = QString(command).replace("\\\"", "\"");
        // An argument may span lines, so the log is joined again and split at "]" plus a line
        // break. Each piece but the last loses its closing bracket: "[-e]" becomes "[-e", while
        // the last keeps its own, as the two checks below expect.
        const QStringList args = read_lines(tools_.filePath("log")).join('\n').split("]\n");
        QVERIFY2(!args.isEmpty() && args.last() == "[" + written + "]", qPrintable(args.join("]\n")));
        // x-terminal-emulator takes the command after -e, while xdg-terminal-exec takes it
        // directly. The comparison demands the option for the first and its absence for the
        // second.
        QCOMPARE(args.first() == "[-e", terminal == "x-terminal-emulator");
    }

    // Finder's reveal and open: the file manager on a private bus when one answers there, else
    // a stand-in xdg-open on PATH.
    void finder_shows_files_data()
    {
        // The first column says whether a file manager answers on the bus. The last two hold what
        // it was asked to show and what went to xdg-open; in each row one of them is empty.
        QTest::addColumn<bool>("file_manager");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("opened");
        const QString finder = "tell application \"Finder\" to ";
        // The file manager expects addresses, not paths, so the blank in the name becomes %20.
        QTest::newRow("reveal") << true << finder + "reveal POSIX file \"/home/korvane/Downloads/report 2026.pdf\""
                                << QStringList{"ShowItems file:///home/korvane/Downloads/report%202026.pdf"}
                                << QStringList{};
        // Characters with a meaning in an address are encoded, and "é" becomes its two UTF-8
        // bytes, %C3%A9. The comma is encoded as well, which matters because dbus-send separates
        // the elements of an array with commas.
        QTest::newRow("reveal a name with marks") << true << finder + "reveal POSIX file \"/tmp/a,b&c#d'é?.txt\""
                                                  << QStringList{"ShowItems file:///tmp/a%2Cb%26c%23d%27%C3%A9%3F.txt"}
                                                  << QStringList{};
        QTest::newRow("reveal a list") << true
                                       << "set found to {POSIX file \"/tmp/one\", POSIX file \"/tmp/two\"}\n"
                                          "tell application \"Finder\" to reveal found"
                                       << QStringList{"ShowItems file:///tmp/one", "ShowItems file:///tmp/two"}
                                       << QStringList{};
        QTest::newRow("reveal a path in a variable") << true
                                                     << "set p to \"/srv/music/\"\n" + finder + "reveal POSIX file p"
                                                     << QStringList{"ShowItems file:///srv/music/"} << QStringList{};
        // Opening goes to xdg-open even though a file manager is present, and the path is passed
        // as it is, blank included.
        QTest::newRow("open goes to xdg-open") << true << finder + "open POSIX file \"/tmp/x y.txt\"" << QStringList{}
                                               << QStringList{"[/tmp/x y.txt]"};
        // xdg-open cannot select a file, so without a file manager the containing folder is opened
        // instead.
        QTest::newRow("reveal without a file manager opens the folder")
            << false << finder + "reveal POSIX file \"/home/korvane/Downloads/report 2026.pdf\"" << QStringList{}
            << QStringList{"[/home/korvane/Downloads]"};
        // The slash at the end must not count as a level: the parent of /home/korvane/Music/ is
        // /home/korvane, not the folder itself.
        QTest::newRow("reveal a folder without a file manager opens its parent")
            << false << finder + "reveal POSIX file \"/home/korvane/Music/\"" << QStringList{}
            << QStringList{"[/home/korvane]"};
        QTest::newRow("open a folder") << false << finder + "open POSIX file \"/home/korvane/Music/\"" << QStringList{}
                                       << QStringList{"[/home/korvane/Music/]"};
    }

    // Runs the script with or without a file manager on the bus and compares both routes, so a
    // request sent down the wrong one, or down both, is noticed.
    void finder_shows_files()
    {
        QFETCH(bool, file_manager);
        QFETCH(QString, script);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, opened);
        // The real PATH is needed just long enough to start the bus; a few steps later it is
        // narrowed again.
        qputenv("PATH", saved_path_);
        PrivateSessionBus bus;
        if (bus.address().isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon is not available"));
        // Only the bus tool and the stand-in for xdg-open may answer.
        qputenv("PATH", tools_.path().toUtf8());
        // Links the real dbus-send into the fake folder. It is looked up in explicit folders,
        // because PATH no longer leads to it.
        QVERIFY(QFile::link(QStandardPaths::findExecutable("dbus-send", {"/usr/bin", "/bin"}), tools_.filePath("dbus-send")));
        write_logging_tool("xdg-open");
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("files"));
        FakeFileManager manager;
        // In the rows without a file manager the object stays unregistered, so its list of calls
        // remains empty and matches the empty column.
        if (file_manager) {
            QVERIFY(connection.registerVirtualObject("/org/freedesktop/FileManager1", &manager));
            QVERIFY(connection.registerService("org.freedesktop.FileManager1"));
        }
        Run r;
        run(script, r);
        QDBusConnection::disconnectFromBus(QStringLiteral("files"));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(r.err, QString());
        QCOMPARE(manager.calls, shown);
        QCOMPARE(read_lines(tools_.filePath("log")), opened);
    }

    // A longer story on one bus: a notification first fails and then works, a player is missing
    // and then controlled and queried, and a second player joins under a suffixed name. The
    // recorded calls add up over the steps, so their order matters in the checks.
    void services_on_the_session_bus()
    {
        qputenv("PATH", saved_path_);
        PrivateSessionBus bus;
        if (bus.address().isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon is not available"));
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fakes"));
        QVERIFY(connection.isConnected());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());

        Run r;
        // Nothing owns the notification name yet, so the script must fail with a clear message.
        // The service is registered right after this, on the same bus.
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
        // The bus takes no NUL: it is left out, and the text beyond it still shown.
        run("display notification \"Café\" & (ASCII character 0) & \"→ on\"", r);
        QCOMPARE(r.err, QString());
        // Each entry reads as application, title and body. Without a title the application's name
        // is used, and a subtitle goes on a line of its own before the body. The last entry shows
        // the text joined where the NUL was left out.
        QCOMPARE(notifications.shown, (QStringList{"Korvane|Korvane|MIDI: 64", "Korvane|Title|Sub\nbody",
                                                   QStringLiteral("Korvane|Korvane|Café→ on")}));

        run("tell application \"Spotify\" to playpause", r);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("30:39: execution error: Spotify got an error: Application isn't running. (-600)\n"));

        FakeMediaPlayer spotify;
        QVERIFY(connection.registerVirtualObject("/org/mpris/MediaPlayer2", &spotify));
        QVERIFY(connection.registerService("org.mpris.MediaPlayer2.spotify"));
        run("tell application \"Spotify\"\nplaypause\nnext track\nprevious track\nplay\npause\nstop\nend tell", r);
        QCOMPARE(r.err, QString());
        // 64 of 127 is about 50.39 percent. The player's scale runs from 0 to 1, and the expected
        // call is Volume=0.5, which the next script reads back as 50.
        run("set midi_value to 64\ntell application \"Spotify\" to set sound volume to (midi_value / 127 * 100)", r);
        QCOMPARE(r.err, QString());
        run("tell application \"Spotify\" to get sound volume", r);
        QCOMPARE(r.out, QStringLiteral("50\n"));
        // MPRIS gives the length in microseconds, and the script gets milliseconds: 215500000
        // becomes 215500. The two artists are joined with a comma, so the printed list seems to
        // have five items although the script returns four.
        spotify.metadata = {{QStringLiteral("xesam:title"), QStringLiteral("Intro")},
                            {QStringLiteral("xesam:artist"), QStringList{QStringLiteral("A"), QStringLiteral("B")}},
                            {QStringLiteral("xesam:album"), QStringLiteral("Live")},
                            {QStringLiteral("mpris:length"), qlonglong(215500000)},
                            {QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath("/track/7"))}};
        // The position is in microseconds too, but scripts count it in seconds: 61250000 reads as
        // 61.25. Adding 10 gives 71.25, sent back as 71250000 together with the track ID, which
        // SetPosition requires.
        spotify.position = 61250000;
        run("tell application \"Spotify\" to return {name of current track, artist of current track, "
            "album of current track, duration of current track}", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("Intro, A, B, Live, 215500\n"));
        run("tell application \"Spotify\" to get player position", r);
        QCOMPARE(r.out, QStringLiteral("61.25\n"));
        run("tell application \"Spotify\" to set player position to (player position + 10)", r);
        QCOMPARE(r.err, QString());
        // For a player already on the bus, activate raises its window and quit asks it to end;
        // both are recorded as calls.
        run("tell application \"Spotify\" to activate\ntell application \"Spotify\" to quit", r);
        QCOMPARE(r.err, QString());
        std::string state;
        bool running = false;
        std::atomic<bool> read{false};
        // These direct calls wait for replies from a fake served by the main thread, so they need
        // a thread of their own, as run() does for scripts. The status is changed between two
        // queries, and the collected text "playing,paused" shows that the state is asked for
        // afresh.
        std::thread reader([&]() {
            DesktopActions actions;
            running = actions.is_running("Spotify");
            state = actions.player_state("Spotify");
            spotify.status = QStringLiteral("Paused");
            state += "," + actions.player_state("Spotify");
            read = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(read.load(), 20000);
        reader.join();
        QVERIFY(running);
        QCOMPARE(QString::fromStdString(state), QStringLiteral("playing,paused"));
        // The full history of this player in order. The queries in between are absent, because the
        // list holds commands and changes.
        QCOMPARE(spotify.calls, (QStringList{"PlayPause", "Next", "Previous", "Play", "Pause", "Stop", "Volume=0.5",
                                             "SetPosition=/track/7,71250000", "Raise", "Quit"}));

        // A second instance of a player carries a suffix after its name.
        QDBusConnection second = QDBusConnection::connectToBus(bus.address(), QStringLiteral("second"));
        // This player needs its own connection, because the first already has an object at the
        // same path.
        FakeMediaPlayer vlc;
        QVERIFY(second.registerVirtualObject("/org/mpris/MediaPlayer2", &vlc));
        QVERIFY(second.registerService("org.mpris.MediaPlayer2.vlc.instance42"));
        run("tell application \"VLC\" to pause", r);
        QCOMPARE(r.err, QString());
        QCOMPARE(vlc.calls, QStringList{"Pause"});
        // No metadata was set for this player, so the missing length has to read as 0.0 and not
        // cause an error.
        run("tell application \"VLC\" to get duration of current track", r);
        QCOMPARE(r.out, QStringLiteral("0.0\n"));

        QDBusConnection::disconnectFromBus(QStringLiteral("second"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fakes"));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
};

// Supplies main() with an application object, whose event dispatcher lets the fakes answer and the
// timed checks poll. The moc output is included after it because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(TestOsaDesktop)
#include "tst_osa_desktop.moc"
