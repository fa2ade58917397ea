// What a script's processes inherit from the program, and that they end with it however
// it ends: the real osascript and warm runner built beside the tests.
#include "utils/child_process.h"
#include "utils/warm_runner.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds RUN_LIMIT{30};

QString osascript()
{
    return QStringLiteral(KORVANE_BIN_DIR "/osascript");
}

QString runner()
{
    return QStringLiteral(KORVANE_BIN_DIR "/korvane-script-runner");
}

// Ended, or a zombie nobody collects: either way it runs no more.
bool gone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

class TestScriptProcesses : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void script_inherits_only_the_standard_streams_data();
    void script_inherits_only_the_standard_streams();
    void scripts_end_with_the_program_data();
    void scripts_end_with_the_program();
    void spare_killed_while_taking_a_request_data();
    void spare_killed_while_taking_a_request();
};

void TestScriptProcesses::initTestCase()
{
    QVERIFY2(QFileInfo(osascript()).isExecutable(), "osascript is built with the tests");
    QVERIFY2(QFileInfo(runner()).isExecutable(), "the script runner is built with the tests");
    QVERIFY2(QFileInfo(QStringLiteral(SCRIPT_HOST)).isExecutable(), "script_host is built with the tests");
}

void TestScriptProcesses::script_inherits_only_the_standard_streams_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("warm runner, at once") << "warm";
    QTest::newRow("warm runner, once its spare is ready") << "spare";
    QTest::newRow("started directly") << "direct";
}

// Descriptors opened without close-on-exec, as the MIDI and desktop libraries open them,
// never reach a script or what it starts: a leaked MIDI socket would keep a crashed
// program's client alive in the MIDI service.
void TestScriptProcesses::script_inherits_only_the_standard_streams()
{
    QFETCH(QString, path);
    const int leaked_file = ::open("/dev/null", O_RDONLY);
    int leaked_sockets[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, leaked_sockets), 0);
    const QStringList arguments{QStringLiteral("-e"), QStringLiteral("do shell script \"ls /proc/$$/fd | xargs\"")};
    ChildRun run;
    if (path == "direct") {
        run = run_child_process(osascript(), arguments, RUN_LIMIT);
    } else {
        // Lives as long as the suite, as the program's does: its reader thread uses it.
        auto *warm = new WarmRunner(runner());
        warm->start();
        // The spare arms itself once warmed up; the next request is then its own.
        if (path == "spare")
            QThread::sleep(3);
        const std::optional<ChildRun> warm_run = warm->run(arguments, RUN_LIMIT);
        QVERIFY(warm_run);
        run = *warm_run;
        warm->stop();
    }
    ::close(leaked_file);
    ::close(leaked_sockets[0]);
    ::close(leaked_sockets[1]);
    QVERIFY2(run.outcome == ChildRun::Outcome::Exited && run.exit_status == 0,
             qPrintable(QStringLiteral("outcome %1, status %2: %3")
                            .arg(int(run.outcome)).arg(run.exit_status).arg(QString::fromUtf8(run.standard_error + run.error.toUtf8()))));
    QCOMPARE(run.standard_output.trimmed(), QByteArray("0 1 2"));
}

void TestScriptProcesses::scripts_end_with_the_program_data()
{
    QTest::addColumn<QString>("path");
    // Whether what the script started in the background ends too.
    QTest::addColumn<bool>("background_ends");
    QTest::newRow("warm runner, at once") << "warm" << true;
    QTest::newRow("warm runner, once its spare is ready") << "spare" << true;
    QTest::newRow("no runner: started directly") << "direct" << false;
}

// Killing the program's whole process group, as a crash handler or a logout does, leaves
// no script spinning on without its time limit.
void TestScriptProcesses::scripts_end_with_the_program()
{
    QFETCH(QString, path);
    QFETCH(bool, background_ends);
    QTemporaryDir folder;
    const QString pids = folder.filePath(QStringLiteral("pids"));
    const QString script = QStringLiteral("do shell script \"sleep 600 > /dev/null 2>&1 & echo $PPID $! > '%1'\"\n"
                                          "repeat\nset x to 1\nend repeat")
                               .arg(pids);
    QProcess host;
    host.setChildProcessModifier([] { ::setpgid(0, 0); });
    host.setProcessChannelMode(QProcess::ForwardedChannels);
    host.start(QStringLiteral(SCRIPT_HOST), {path, path == "direct" ? osascript() : runner(), script});
    QVERIFY(host.waitForStarted());
    QList<qint64> started;
    const QDeadlineTimer deadline(30000);
    while (started.size() != 2 && !deadline.hasExpired()) {
        QThread::msleep(50);
        QFile file(pids);
        if (file.open(QIODevice::ReadOnly)) {
            started.clear();
            for (const QByteArray &word : file.readAll().simplified().split(' '))
                if (word.toLongLong() > 0)
                    started << word.toLongLong();
        }
    }
    QCOMPARE(started.size(), 2);
    const qint64 script_pid = started[0];
    const qint64 background_pid = started[1];

    ::kill(-static_cast<pid_t>(host.processId()), SIGKILL);
    QVERIFY(host.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(gone(script_pid), 15000);
    if (background_ends)
        QTRY_VERIFY_WITH_TIMEOUT(gone(background_pid), 15000);
    ::kill(static_cast<pid_t>(background_pid), SIGKILL);
}

void TestScriptProcesses::spare_killed_while_taking_a_request_data()
{
    QTest::addColumn<QString>("step");
    // Whether the script still runs (the runner takes it) or is reported killed.
    QTest::addColumn<bool>("runs");
    QTest::newRow("killed once it looked at the request") << "peeked" << true;
    QTest::newRow("killed once it was told to take it") << "told" << false;
    QTest::newRow("killed once it took it off the socket") << "taken" << false;
}

// A spare that dies at any moment of taking a request costs that request at most, and
// the program hears of it at once, not at the time limit; a script already running and
// the next one go on as if nothing happened.
void TestScriptProcesses::spare_killed_while_taking_a_request()
{
    QFETCH(QString, step);
    QFETCH(bool, runs);
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("die"));
    qputenv("KORVANE_TEST_SPARE_DIES", (step + QLatin1Char(':') + marker).toUtf8());
    // Lives as long as the suite, as the program's does: its reader thread uses it.
    auto *warm = new WarmRunner(runner());
    warm->start();
    qunsetenv("KORVANE_TEST_SPARE_DIES");
    const auto script = [](const QString &text) { return QStringList{QStringLiteral("-e"), text}; };

    QThread::sleep(3);
    const std::optional<WarmRunner::Request> running = warm->send(script(QStringLiteral("do shell script \"sleep 6\"\nreturn 1")));
    QVERIFY(running);
    // The next spare gets ready, and is the one to die.
    QThread::sleep(5);
    {
        QFile armed(marker);
        QVERIFY(armed.open(QIODevice::WriteOnly));
    }
    QElapsedTimer taken;
    taken.start();
    const std::optional<ChildRun> victim = warm->run(script(QStringLiteral("return 2")), std::chrono::seconds(60));
    QVERIFY(!QFile::exists(marker));
    QVERIFY(victim);
    QVERIFY2(taken.elapsed() < 20000, "the lost request was only reported at the time limit");
    if (runs) {
        QCOMPARE(victim->outcome, ChildRun::Outcome::Exited);
        QCOMPARE(victim->standard_output.trimmed(), QByteArray("2"));
    } else {
        QCOMPARE(victim->outcome, ChildRun::Outcome::Exited);
        QCOMPARE(victim->exit_status, -SIGKILL);
    }
    const std::optional<ChildRun> first = warm->finish(*running, std::chrono::seconds(60));
    QVERIFY(first);
    QCOMPARE(first->exit_status, 0);
    QCOMPARE(first->standard_output.trimmed(), QByteArray("1"));
    const std::optional<ChildRun> next = warm->run(script(QStringLiteral("return 3")), std::chrono::seconds(60));
    QVERIFY(next);
    QCOMPARE(next->standard_output.trimmed(), QByteArray("3"));
    warm->stop();
}

QTEST_MAIN(TestScriptProcesses)
#include "tst_script_processes.moc"
