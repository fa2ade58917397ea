/*
 * Tests running and checking AppleScripts through external tools, from the command line they get
 * to how their processes end. Most tests put a small shell script in place of osascript or
 * osacompile; the rest use the program's own tools, whose scripts run in children of a warm runner
 * process. Tool paths, time limits and the count of runs in flight are shared by the whole
 * process, so init() resets the first two before each test, and tests that count runs first wait
 * for earlier ones to end. Printed lines are checked through a LineCatcher, created before the
 * call it observes.
 */
#include "support/line_catcher.h"
#include "support/process_state.h"
#include "utils/applescript.h"
#include "utils/child_process.h"
#include "utils/script_stop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdint>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Fake tools are tiny shell scripts; the runner only relies on their command line,
// exit status and output.
QString make_tool(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body + "\n");
    // Closing flushes the text and must come before the tool is run: Linux refuses to execute a
    // file that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Gives 0 when the file is missing or does not hold a number yet, so callers can wait for a value
// above 0.
qint64 read_pid(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// A child of this process whose command line names the program; 0 when there is none.
qint64 child_running(const QString &program)
{
    const QString me = QString::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        // The name in the second field may itself hold spaces and brackets, so splitting starts
        // after the last ')'. From "12 (a) b) S 7 1" that leaves "S", "7", "1": the state, then
        // the parent's pid.
        const QList<QByteArray> after_name = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        // A zombie keeps its entry until it is waited for, but it no longer runs anything.
        if (after_name.size() < 2 || after_name[1] != me.toLatin1() || after_name[0] == "Z")
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (command.open(QIODevice::ReadOnly) && command.readAll().contains(program.toUtf8()))
            return entry.toLongLong();
    }
    return 0;
}

// The children of a process, as the kernel lists them.
QList<qint64> children_of(qint64 parent)
{
    QList<qint64> children;
    QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
    // A process that is gone has no such file, which gives an empty list.
    if (list.open(QIODevice::ReadOnly)) {
        for (const QByteArray &pid : list.readAll().split(' '))
            if (!pid.trimmed().isEmpty() && !process_ended(pid.trimmed().toLongLong()))
                children.append(pid.trimmed().toLongLong());
    }
    return children;
}

} // namespace

// Each test picks its tools with use_tools() or use_own_tools(), runs or checks a script, and
// compares the result, the printed lines and what is left of the processes. The fake tools live in
// dir_, which is removed with the test object, so a run must not need its tool after that.
class TestAppleScript : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Prints its arguments, each in brackets.
    QString echo_;

    // The first path is used to run scripts, the second to check their syntax. Both hold for the
    // whole process until they are set again.
    void use_tools(const QString &osascript, const QString &osacompile)
    {
        set_script_tool_paths(osascript, osacompile);
    }

    void use_own_tools()
    {
        const QString bin = QStringLiteral(KORVANE_BIN_DIR);
        use_tools(bin + QStringLiteral("/osascript"), bin + QStringLiteral("/osacompile"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // printf repeats its format for each argument, so the arguments -e and beep come out as
        // "[-e][beep]", and a script split in two would show as an extra pair of brackets.
        echo_ = make_tool(dir_, QStringLiteral("echo_args"), R"(printf '[%s]' "$@")");
    }

    // Runs before each test and each data row, so a test may change the limits and the tools
    // without putting them back.
    void init()
    {
        set_script_time_limits(std::chrono::seconds(10), std::chrono::seconds(8));
        use_tools(echo_, echo_);
    }

    void script_is_one_argument_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("plain") << QStringLiteral("beep");
        // A shell between the program and the tool would expand or cut this text; passed as one
        // argument it arrives unchanged.
        QTest::newRow("quotes and backslashes") << QStringLiteral("display dialog \"a \\\"b\\\" \\\\ 'c' $HOME `id` ; rm x\"");
        QTest::newRow("lines and emoji") << QStringLiteral("say \"hi\"\nbeep 2\r\n-- \U0001F512 caf\u00e9");
        // 102400 characters stay below the 128 KiB that Linux allows for a single argument.
        QTest::newRow("100 kB") << QString(100 * 1024, QLatin1Char('x'));
    }

    void script_is_one_argument()
    {
        QFETCH(QString, script);
        const ScriptResult result = run_applescript(script);
        QVERIFY(result.success);
        QByteArray expected = QStringLiteral("[-e][%1]").arg(script).toUtf8();
        // The limit applies to what the tool prints, not to the script, so a long script comes
        // back as its first CHILD_OUTPUT_LIMIT bytes and the mark. The count includes the brackets
        // and "-e".
        if (expected.size() > CHILD_OUTPUT_LIMIT)
            expected = expected.left(CHILD_OUTPUT_LIMIT) + CHILD_OUTPUT_CUT_MARK;
        QCOMPARE(result.text, QString::fromUtf8(expected));
    }

    void value_line_goes_first()
    {
        // A value is handed over as a first line that sets midi_value; the script itself follows
        // unchanged.
        const ScriptResult result = run_applescript(QStringLiteral("set volume output volume (midi_value / 127 * 100)"), 64);
        QCOMPARE(result.text, QStringLiteral("[-e][set midi_value to 64\nset volume output volume (midi_value / 127 * 100)]"));
    }

    void results_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        // On success the text is standard output with blanks removed at both ends only, so the
        // inner tab stays. Standard error is left out.
        QTest::newRow("output trimmed") << QByteArray(R"(printf '\n  hello\tworld \n\n'; echo ' noise ' >&2)") << true
                                        << QStringLiteral("hello\tworld") << QString();
        QTest::newRow("no output") << QByteArray("exit 0") << true << QString() << QString();
        // On failure it is the other way round: the text comes from standard error, and "partial"
        // from standard output is dropped.
        QTest::newRow("non-zero exit") << QByteArray(R"(echo partial; printf '  syntax error: Expected end of line. \n' >&2; exit 3)")
                                       << false << QStringLiteral("syntax error: Expected end of line.")
                                       << QStringLiteral("[AppleScript] FAILED (rc=3): syntax error: Expected end of line.");
        // An end by signal is reported as the negative signal number: SIGTERM is 15, so rc is -15.
        QTest::newRow("killed by a signal") << QByteArray("kill -TERM $$") << false << QString()
                                            << QStringLiteral("[AppleScript] FAILED (rc=-15): ");
        // The bytes 377 and 376 can never occur in UTF-8 and give one replacement character each;
        // 303 opens a two-byte character that never ends and gives one more.
        QTest::newRow("invalid UTF-8") << QByteArray(R"(printf 'ok \377\376 \303')") << true
                                       << QStringLiteral("ok \uFFFD\uFFFD \uFFFD") << QString();
    }

    void results()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, text);
        QFETCH(QString, printed);
        use_tools(make_tool(dir_, QStringLiteral("results"), body), echo_);
        LineCatcher lines;
        const ScriptResult result = run_applescript(QStringLiteral("anything"));
        QCOMPARE(result.success, success);
        QCOMPARE(result.text, text);
        // An empty "printed" column means that no line at all may appear, not that an empty one
        // does.
        QCOMPARE(lines.lines(), printed.isEmpty() ? QStringList() : QStringList{printed});
    }

    // The tool writes far more than is kept: it is read to its end (it never blocks on
    // a full pipe), and what is kept ends with the mark.
    void large_output_is_capped_and_marked()
    {
        // Standard output gets 3000000 bytes and standard error 200000. Exit status 2 makes
        // standard error the text, so the kept part consists of b's.
        use_tools(make_tool(dir_, QStringLiteral("large"),
                            "head -c 3000000 /dev/zero | tr '\\0' a; head -c 200000 /dev/zero | tr '\\0' b >&2; exit 2"),
                  echo_);
        const ScriptResult result = run_applescript(QStringLiteral("x"));
        QVERIFY(!result.success);
        QCOMPARE(result.text, QString(CHILD_OUTPUT_LIMIT, QLatin1Char('b')) + QString::fromLatin1(CHILD_OUTPUT_CUT_MARK));
        // The same with status 0, where the capped text comes from standard output.
        use_tools(make_tool(dir_, QStringLiteral("large_out"), "head -c 3000000 /dev/zero | tr '\\0' a"), echo_);
        const ScriptResult out = run_applescript(QStringLiteral("x"));
        QVERIFY(out.success);
        QCOMPARE(out.text, QString(CHILD_OUTPUT_LIMIT, QLatin1Char('a')) + QString::fromLatin1(CHILD_OUTPUT_CUT_MARK));
    }

    // A command line cannot carry a NUL; the script must not be run cut short.
    void nul_in_a_script_is_a_syntax_error()
    {
        const QString ran = dir_.filePath(QStringLiteral("nul.ran"));
        // The tool does nothing but leave a file behind, so the file's absence at the end shows
        // that neither the check nor the run started it.
        const QString tool = make_tool(dir_, QStringLiteral("nul"), QStringLiteral("touch %1").arg(ran).toUtf8());
        use_tools(tool, tool);
        const QString script = QStringLiteral("beep") + QChar(0) + QStringLiteral("beep");
        // The range 4:5 covers the null character, which follows the four letters of "beep".
        const QString error = QStringLiteral("4:5: syntax error: A null character (U+0000) can’t go here. (-2741)");
        const ScriptResult check = validate_applescript(script);
        QVERIFY(!check.success);
        QCOMPARE(check.text, error);
        // Created after the check, so the one expected line belongs to the run.
        LineCatcher lines;
        const ScriptResult run = run_applescript(script);
        QVERIFY(!run.success);
        QCOMPARE(run.text, error);
        QCOMPARE(lines.lines(), QStringList{QStringLiteral("[AppleScript] FAILED: ") + error});
        QVERIFY(!QFile::exists(ran));
    }

    // Triggers beyond the bounds are skipped with a line; once runs end, triggers run again.
    void runs_in_flight_are_bounded()
    {
        // Runs left over from earlier tests count towards the total and would make the numbers
        // below come out wrong.
        QTRY_COMPARE_WITH_TIMEOUT(scripts_in_flight(), 0, 30000);
        // Filling 64 runs takes long under a sanitizer on a loaded machine; the first
        // runs must not reach their limit and leave before the last has started.
        set_script_time_limits(std::chrono::minutes(10), std::chrono::seconds(8));
        const QString gate = dir_.filePath(QStringLiteral("gate"));
        // Every run of this tool stays alive until the gate file exists, which keeps the count of
        // runs under the test's control.
        use_tools(make_tool(dir_, QStringLiteral("gated"),
                            QStringLiteral("while [ ! -e %1 ]; do sleep 0.1; done").arg(gate).toUtf8()),
                  echo_);
        LineCatcher lines;
        // With a bound of 16 per mapping, 19 triggers give 16 runs and 3 skipped ones.
        for (int n = 0; n < MAX_RUNS_PER_MAPPING + 3; ++n)
            run_applescript_async(QStringLiteral("pad"), std::nullopt, 7);
        QCOMPARE(lines.starting_with(QStringLiteral("[AppleScript] Async trigger: pad...")).size(), MAX_RUNS_PER_MAPPING);
        QCOMPARE(lines.starting_with(QStringLiteral("[AppleScript] Trigger skipped: 16 runs of this mapping are still going: pad...")).size(), 3);

        // Mapping 7 is full, so the remaining 48 runs go to new mappings: 8, 9 and 10 take 16
        // each, and the total reaches 64.
        std::uint64_t mapping = 8;
        while (scripts_in_flight() < MAX_RUNS_IN_FLIGHT) {
            // If runs ended early the count would never reach the bound; this stops the loop
            // instead of letting it go on for ever.
            QVERIFY2(mapping < 8 + MAX_RUNS_IN_FLIGHT, "runs ended while the gate was closed");
            for (int n = 0; n < MAX_RUNS_PER_MAPPING && scripts_in_flight() < MAX_RUNS_IN_FLIGHT; ++n)
                run_applescript_async(QStringLiteral("other"), std::nullopt, mapping);
            ++mapping;
        }
        // This mapping has no runs of its own and the next call names no mapping, so the total
        // alone turns both away.
        run_applescript_async(QStringLiteral("more"), std::nullopt, mapping);
        run_applescript_async(QStringLiteral("test button"));
        QCOMPARE(lines.starting_with(QStringLiteral("[AppleScript] Trigger skipped: 64 scripts are still running:")).size(), 2);
        QCOMPARE(lines.starting_with(QStringLiteral("[AppleScript] Async trigger:")).size(), MAX_RUNS_IN_FLIGHT);

        // Opening the file for writing creates it, which lets all waiting tools end.
        QFile(gate).open(QIODevice::WriteOnly);
        QTRY_COMPARE_WITH_TIMEOUT(scripts_in_flight(), 0, 60000);
        // The gated tool ends with status 0 and prints nothing, and such a run leaves no result
        // line.
        QVERIFY(lines.starting_with(QStringLiteral("[AppleScript] Async result:")).isEmpty());
        // Mapping 7 was full before; a new trigger shows that its finished runs no longer count.
        run_applescript_async(QStringLiteral("pad again"), std::nullopt, 7);
        QCOMPARE(lines.starting_with(QStringLiteral("[AppleScript] Async trigger: pad again...")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(scripts_in_flight(), 0, 30000);
    }

    // The program's own osascript leaves the shell of `do shell script` in the script's
    // process group, so the time limit ends what the shell started too.
    void time_limit_ends_what_a_shell_command_started()
    {
        use_own_tools();
        set_script_time_limits(std::chrono::milliseconds(1500), std::chrono::seconds(8));
        // The shell writes down the pid of its background sleep, then sleeps on itself so that the
        // script is still going when the limit of 1.5 seconds passes.
        const QString pid_file = dir_.filePath(QStringLiteral("shell.pid"));
        const ScriptResult result = run_applescript(
            QStringLiteral("do shell script \"sleep 97 > /dev/null 2>&1 & echo $! > %1; sleep 98\"").arg(pid_file));
        // The message reads 10s although the limit here is 1500 ms: its wording does not follow
        // set_script_time_limits().
        QCOMPARE(result.text, QStringLiteral("Error: Script timed out (10s limit)"));
        const qint64 background = read_pid(pid_file);
        // A pid of 0 would mean that the shell never got as far as starting the sleep, and the
        // next check would then prove nothing.
        QVERIFY(background > 0);
        QTRY_VERIFY_WITH_TIMEOUT(process_ended(background), 10000);
    }

    // A warm runner started long ago still gives each script the environment of now.
    // Also against the environment a warm runner was started with: while the program's is
    // the same the script keeps the runner's, and a variable changed or removed since is
    // changed or removed for the script too.
    void own_tool_inherits_the_environment_of_now()
    {
        use_own_tools();
        // The form ${NAME-unset} gives "unset" only for a variable that does not exist, which
        // tells removal apart from an empty value.
        const QString script = QStringLiteral("do shell script \"echo ${KORVANE_TEST_VALUE-unset}\"");
        // Set before the old runner is killed, so that its replacement starts with this value in
        // its own environment.
        qputenv("KORVANE_TEST_VALUE", "at the runner's start");
        if (const qint64 runner = child_running(QStringLiteral("korvane-script-runner")))
            ::kill(static_cast<pid_t>(runner), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(run_applescript(script).text, QStringLiteral("at the runner's start"), 10000);
        QCOMPARE(run_applescript(script).text, QStringLiteral("at the runner's start"));
        // From here the program's environment differs from the one the runner was started with, so
        // each script must get the program's.
        qputenv("KORVANE_TEST_VALUE", "first");
        QCOMPARE(run_applescript(script).text, QStringLiteral("first"));
        qputenv("KORVANE_TEST_VALUE", "second");
        QCOMPARE(run_applescript(script).text, QStringLiteral("second"));
        qunsetenv("KORVANE_TEST_VALUE");
        QCOMPARE(run_applescript(script).text, QStringLiteral("unset"));
        // Back to the value the runner started with, after scripts that had others: nothing of
        // those may remain.
        qputenv("KORVANE_TEST_VALUE", "at the runner's start");
        QCOMPARE(run_applescript(script).text, QStringLiteral("at the runner's start"));
        qunsetenv("KORVANE_TEST_VALUE");
    }

    // Scripts of the program's own osascript run in children of one warm runner; one
    // that dies is replaced, and no run is lost meanwhile.
    void warm_runner_comes_back_after_it_dies()
    {
        use_own_tools();
        // This run makes sure that a runner exists before the test looks for its pid.
        ScriptResult result = run_applescript(QStringLiteral("return 1 + 1"));
        QCOMPARE(result.text, QStringLiteral("2"));
        QVERIFY(result.success);
        const qint64 runner = child_running(QStringLiteral("korvane-script-runner"));
        if (runner == 0)
            QSKIP("this platform runs the script tool itself");
        result = run_applescript(QStringLiteral("error \"boom\" number 7"));
        QVERIFY(!result.success);
        QVERIFY2(result.text.contains(QStringLiteral("boom")), qPrintable(result.text));
        // A failing script ends its own child; the runner itself has to stay the same process.
        QCOMPARE(child_running(QStringLiteral("korvane-script-runner")), runner);

        ::kill(static_cast<pid_t>(runner), SIGKILL);
        // Runs start straight after the kill, while the runner may still be dying or not yet
        // replaced, and each must still return its own number.
        for (int n = 0; n < 3; ++n)
            QCOMPARE(run_applescript(QStringLiteral("return %1").arg(n)).text, QString::number(n));
        const qint64 again = child_running(QStringLiteral("korvane-script-runner"));
        QVERIFY(again != 0);
        QVERIFY(again != runner);
    }

    void scripts_get_the_file_size_signal_back_data()
    {
        QTest::addColumn<bool>("warm");
        QTest::newRow("started tool") << false;
        QTest::newRow("warm runner") << true;
    }

    // The program ignores the file-size signal so that a limit fails a save rather than
    // ending it; a script's commands must not inherit that.
    void scripts_get_the_file_size_signal_back()
    {
        QFETCH(bool, warm);
        // The old handling is kept and put back right after the run, before any check can end the
        // test early.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        // /proc/self is the grep process itself, so the mask shown is the one a script's command
        // really inherits.
        const QByteArray command = "grep SigIgn /proc/self/status";
        if (warm) {
            use_own_tools();
            // A runner started before the signal was ignored would prove nothing.
            if (const qint64 runner = child_running(QStringLiteral("korvane-script-runner"))) {
                ::kill(static_cast<pid_t>(runner), SIGKILL);
                // The next run must not reach the dying runner; once it has ended, a new one
                // starts with the signal already ignored.
                QTRY_VERIFY_WITH_TIMEOUT(process_ended(runner), 10000);
            }
        } else {
            // This tool pays no attention to the script it is given and runs the same command
            // directly.
            use_tools(make_tool(dir_, QStringLiteral("ignored_signals"), command), echo_);
        }
        const ScriptResult result = run_applescript(QStringLiteral("do shell script \"%1\"").arg(QString::fromUtf8(command)));
        std::signal(SIGXFSZ, previous);
        QVERIFY2(result.success, qPrintable(result.text));
        // The line reads "SigIgn:", a tab and a hexadecimal mask, so the part after the tab is
        // parsed with base 16.
        const qulonglong ignored = result.text.section(QLatin1Char('\t'), 1).trimmed().toULongLong(nullptr, 16);
        // Signal n has bit n - 1 in the mask. On common Linux machines SIGXFSZ is 25, which is bit
        // 24 or 0x1000000.
        QVERIFY2(!(ignored & (1ULL << (SIGXFSZ - 1))), qPrintable(result.text));
    }

    void quitting_ends_every_script_in_flight_data()
    {
        QTest::addColumn<bool>("warm");
        QTest::newRow("started tool") << false;
        QTest::newRow("warm runner") << true;
    }

    // The runner forks the child for the next script ahead; scripts still run when that
    // spare child has been killed meanwhile.
    void warm_runner_does_without_its_spare()
    {
        use_own_tools();
        // Brings up a runner if none is there yet.
        QCOMPARE(run_applescript(QStringLiteral("return 1")).text, QStringLiteral("1"));
        const qint64 runner = child_running(QStringLiteral("korvane-script-runner"));
        if (runner == 0)
            QSKIP("this platform runs the script tool itself");
        // The spare is forked on the runner's own time, so it need not exist when the first result
        // is back.
        QTRY_VERIFY_WITH_TIMEOUT(!children_of(runner).isEmpty(), 10000);
        const QList<qint64> spares = children_of(runner);
        for (const qint64 spare : spares)
            ::kill(static_cast<pid_t>(spare), SIGKILL);
        // kill() returns before the process is gone; running scripts earlier could still find the
        // spare alive.
        for (const qint64 spare : spares)
            QTRY_VERIFY_WITH_TIMEOUT(process_ended(spare), 10000);
        for (int n = 0; n < 3; ++n)
            QCOMPARE(run_applescript(QStringLiteral("return %1").arg(n)).text, QString::number(n));
        // The same pid shows that the runner coped with the loss itself and was not replaced.
        QCOMPARE(child_running(QStringLiteral("korvane-script-runner")), runner);
    }

    // Requests come at every moment of the runner's round: while its spare warms up, as the
    // spare becomes ready (with more requests already waiting), and while it waits. Each one
    // runs once, with its own result.
    void scripts_at_any_moment_all_run()
    {
        use_own_tools();
        // The threads only count wrong results; the comparison is made once, in the test's own
        // thread, after all have ended.
        std::atomic<int> wrong{0};
        std::vector<std::thread> callers;
        for (int caller = 0; caller < 8; ++caller) {
            callers.emplace_back([caller, &wrong] {
                for (int n = 0; n < 15; ++n) {
                    // Each value occurs once, caller 3 in round 4 asking for 304, so a result
                    // delivered to the wrong caller is noticed.
                    const int value = caller * 100 + n;
                    if (run_applescript(QStringLiteral("return %1").arg(value)).text != QString::number(value))
                        ++wrong;
                    // Pauses of 0 to 44 ms, different from call to call, spread the requests over
                    // the runner's round: 304 * 7 is 2128, which leaves 13 ms.
                    std::this_thread::sleep_for(std::chrono::milliseconds((value * 7) % 45));
                }
            });
        }
        // The threads hold a reference to the counter, so they must all end before it is read and
        // goes out of scope.
        for (std::thread &caller : callers)
            caller.join();
        QCOMPARE(wrong.load(), 0);
    }

    // Quitting ends every script in flight with what it started, and lets none start.
    void quitting_ends_every_script_in_flight()
    {
        QFETCH(bool, warm);
        // A leftover run would be ended too, and would add a failure line to the two expected
        // below.
        QTRY_COMPARE_WITH_TIMEOUT(scripts_in_flight(), 0, 30000);
        const QString pid_file = dir_.filePath(QStringLiteral("killed.pid"));
        // The row before leaves its pid file behind, which would pass for a sign that this row's
        // script has started.
        QFile::remove(pid_file);
        // The shell starts a sleep and waits for it, so ending the shell alone would leave the
        // sleep running.
        const QString command = QStringLiteral("sleep 300 & echo $! > %1; wait").arg(pid_file);
        QString script = QStringLiteral("long");
        if (warm) {
            use_own_tools();
            script = QStringLiteral("do shell script \"%1\"").arg(command);
        } else {
            use_tools(make_tool(dir_, QStringLiteral("sleeper"), command.toUtf8()), echo_);
        }
        // Two minutes are far beyond the waits below, so it is the quitting that ends the scripts
        // and not their time limit.
        set_script_time_limits(std::chrono::seconds(120), std::chrono::seconds(8));
        LineCatcher lines;
        run_applescript_async(script);
        run_applescript_async(script);
        // Both scripts write this file, so a pid in it shows that at least one of them is under
        // way.
        QTRY_VERIFY_WITH_TIMEOUT(read_pid(pid_file) > 0, 10000);
        const qint64 grandchild = read_pid(pid_file);
        // The second script may not have started its child yet: then it must not start it.
        end_all_scripts();
        QTRY_COMPARE_WITH_TIMEOUT(scripts_in_flight(), 0, 10000);
        // After end_all_scripts() a new run fails until allow_scripts() is called, which the
        // following tests depend on.
        QVERIFY(!run_applescript(script).success);
        allow_scripts();
        QTRY_VERIFY_WITH_TIMEOUT(process_ended(grandchild), 10000);
        // Both triggers report a failure, even if one was stopped before its child started.
        QCOMPARE(lines.starting_with(QStringLiteral("[AppleScript] Async result: FAILED")).size(), 2);
    }

    void tool_that_cannot_start_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << dir_.filePath(QStringLiteral("no_such_tool")) << QStringLiteral("No such file or directory");
        QTest::newRow("not executable") << dir_.filePath(QStringLiteral("plain_file")) << QStringLiteral("Permission denied");
    }

    void tool_that_cannot_start()
    {
        QFETCH(QString, tool);
        QFETCH(QString, reason);
        // A newly created file has no execute permission, which is what the "not executable" row
        // needs; the other row's path is never created.
        QFile plain(dir_.filePath(QStringLiteral("plain_file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        use_tools(tool, tool);
        LineCatcher lines;

        const ScriptResult run = run_applescript(QStringLiteral("beep"));
        QVERIFY(!run.success);
        QVERIFY2(run.text.startsWith(QStringLiteral("Error: ")) && run.text.contains(reason), qPrintable(run.text));
        // mid(7) drops the seven characters of "Error: ", which the result carries but the printed
        // line does not.
        QCOMPARE(lines.lines(), QStringList{QStringLiteral("[AppleScript] FAILED: ") + run.text.mid(7)});

        lines.clear();
        const ScriptResult check = validate_applescript(QStringLiteral("beep"));
        QVERIFY(!check.success);
        // A check gives the same reason without "Error: " in front, and prints nothing.
        QCOMPARE(check.text, run.text.mid(7));
        QVERIFY(lines.lines().isEmpty());
    }

    // The tool starts a tree (a shell that waits for a sleeping child); the time-out
    // must end all of it.
    void time_out_kills_the_whole_tree()
    {
        const QString pid_file = dir_.filePath(QStringLiteral("tree.pid"));
        // Three levels deep: the tool's shell starts a second shell, which starts the sleep and
        // writes down its pid. Both shells wait, so none of them ends by itself before 100 seconds
        // are over.
        use_tools(make_tool(dir_, QStringLiteral("tree"),
                            QStringLiteral("sh -c 'sleep 100 & echo $! > %1; wait' & wait").arg(pid_file).toUtf8()),
                  echo_);
        set_script_time_limits(std::chrono::milliseconds(1500), std::chrono::seconds(8));
        LineCatcher lines;
        QElapsedTimer timer;
        timer.start();
        const ScriptResult result = run_applescript(QStringLiteral("do shell script \"sleep 100\""));
        // Well under the 100 seconds of the sleep, with room above the 1.5-second limit for a slow
        // machine.
        QVERIFY(timer.elapsed() < 8000);
        QVERIFY(!result.success);
        QCOMPARE(result.text, QStringLiteral("Error: Script timed out (10s limit)"));
        QCOMPARE(lines.lines(), QStringList{QStringLiteral("[AppleScript] FAILED: Script timed out (10s limit)")});
        const qint64 grandchild = read_pid(pid_file);
        QVERIFY(grandchild > 0);
        QTRY_VERIFY_WITH_TIMEOUT(process_ended(grandchild), 10000);
    }

    // A tool that exits while something it started still holds its output open is done.
    void exit_is_noticed_while_a_background_child_holds_the_output()
    {
        const QString pid_file = dir_.filePath(QStringLiteral("background.pid"));
        // The sleep inherits the tool's standard output, so a reader that waited for the end of
        // the pipe would be held up for 30 seconds.
        use_tools(make_tool(dir_, QStringLiteral("background"),
                            QStringLiteral("sleep 30 & echo $! > %1; echo started").arg(pid_file).toUtf8()),
                  echo_);
        QElapsedTimer timer;
        timer.start();
        const ScriptResult result = run_applescript(QStringLiteral("x"));
        // The output written before the exit must still arrive, but long before the sleep closes
        // the pipe.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(result.success);
        QCOMPARE(result.text, QStringLiteral("started"));
        ::kill(static_cast<pid_t>(read_pid(pid_file)), SIGKILL);
    }

    void async_failure_is_printed()
    {
        use_tools(make_tool(dir_, QStringLiteral("fails"), "echo 'bad thing' >&2; exit 1"), echo_);
        LineCatcher lines;
        run_applescript_async(QStringLiteral("beep"));
        // Runs started by earlier tests on a slow machine may land here too; they use the
        // same failing tool.
        const QString expected = QStringLiteral("[AppleScript] Async result: FAILED - bad thing");
        QTRY_VERIFY_WITH_TIMEOUT(lines.lines().contains(expected), 10000);
        for (const QString &line : lines.starting_with(QStringLiteral("[AppleScript] Async result:")))
            QCOMPARE(line, expected);
    }

    void async_runs_the_script_with_its_value()
    {
        const QString out = dir_.filePath(QStringLiteral("async.out"));
        // $1 is "-e" and $2 the script. The text goes to a .part file that is then renamed, so
        // once the file exists under its final name it is complete.
        use_tools(make_tool(dir_, QStringLiteral("writes"),
                            QStringLiteral(R"(printf '%s' "$2" > %1.part && mv %1.part %1)").arg(out).toUtf8()),
                  echo_);
        run_applescript_async(QStringLiteral("beep"), 7);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("set midi_value to 7\nbeep"));
    }

    void blank_script_is_valid_without_a_process_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks and line breaks") << QStringLiteral("  \n\t \r\n ");
    }

    void blank_script_is_valid_without_a_process()
    {
        QFETCH(QString, script);
        const QString marker = dir_.filePath(QStringLiteral("compiled"));
        // Only the compiler leaves the marker file, so its absence shows that a blank script was
        // accepted without starting it.
        use_tools(echo_, make_tool(dir_, QStringLiteral("marks"), QStringLiteral("touch %1").arg(marker).toUtf8()));
        const ScriptResult result = validate_applescript(script);
        QVERIFY(result.success);
        QCOMPARE(result.text, QString());
        QVERIFY(!QFile::exists(marker));
    }

    void validate_results_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        // What a successful compiler prints is dropped, and the text stays empty.
        QTest::newRow("compiles") << QByteArray("echo 'compiled fine'") << true << QString();
        QTest::newRow("syntax error") << QByteArray("echo '  0:4: syntax error: Expected expression.  ' >&2; exit 1")
                                      << false << QStringLiteral("0:4: syntax error: Expected expression.");
    }

    void validate_results()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        const QString args = dir_.filePath(QStringLiteral("compile.args"));
        // The arguments are saved first, and then the row's own body decides on output and exit
        // status.
        use_tools(echo_, make_tool(dir_, QStringLiteral("compile"),
                                   QStringLiteral(R"(printf '[%s]' "$@" > %1; )").arg(args).toUtf8() + body));
        LineCatcher lines;
        const ScriptResult result = validate_applescript(QStringLiteral("beep \"x\""));
        QCOMPARE(result.success, valid);
        QCOMPARE(result.text, text);
        QFile file(args);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The compiled script is thrown away by writing it to /dev/null; what counts is whether
        // compiling succeeds.
        QCOMPARE(file.readAll(), QByteArray("[-o][/dev/null][-e][beep \"x\"]"));
        QVERIFY(lines.lines().isEmpty());
    }

    void validate_time_out()
    {
        // exec puts the sleep in place of the shell, so the tool is a single process here.
        use_tools(echo_, make_tool(dir_, QStringLiteral("slow_compile"), "exec sleep 100"));
        // The second limit is the one for checks; the first, for runs, stays at 10 seconds.
        set_script_time_limits(std::chrono::seconds(10), std::chrono::milliseconds(500));
        LineCatcher lines;
        const ScriptResult result = validate_applescript(QStringLiteral("beep"));
        QVERIFY(!result.success);
        QCOMPARE(result.text, QStringLiteral("Error: Syntax check timed out"));
        QVERIFY(lines.lines().isEmpty());
    }

    void async_prints_the_start_of_the_script_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        // Two different letters make the cut visible: the first 80 characters are 60 a's and 20
        // b's.
        const QString hundred = QString(60, QLatin1Char('a')) + QString(40, QLatin1Char('b'));
        QTest::newRow("100 characters") << hundred << hundred.left(80);
        QTest::newRow("short") << QStringLiteral("beep") << QStringLiteral("beep");
        QTest::newRow("empty") << QString() << QString();
        // Each emoji takes two UTF-16 units, so 80 characters are 79 c's and one emoji, 81 units;
        // cutting at 80 units would split it in half.
        const QString emoji_at_end = QString(79, QLatin1Char('c')) + QStringLiteral("\U0001F512\U0001F512");
        QTest::newRow("emoji counts as one") << emoji_at_end << emoji_at_end.left(81);
    }

    void async_prints_the_start_of_the_script()
    {
        QFETCH(QString, script);
        QFETCH(QString, shown);
        // Last in the suite, with a tool outside the temporary folder: these runs may still
        // be going when the suite ends.
        use_tools(QStringLiteral("/bin/true"), echo_);
        LineCatcher lines;
        run_applescript_async(script);
        // The trigger line is printed before the call returns, so there is nothing to wait for;
        // value(0) gives an empty string if no line came.
        QCOMPARE(lines.lines().value(0), QStringLiteral("[AppleScript] Async trigger: %1...").arg(shown));
    }
};

QTEST_MAIN(TestAppleScript)
#include "tst_applescript.moc"
