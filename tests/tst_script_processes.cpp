// What a script's processes inherit from the program, and that they end with it however
// it ends: the real osascript and warm runner built beside the tests.
#include "learned_scripts.h"
#include "support/process_state.h"
#include "utils/child_process.h"
#include "utils/warm_runner.h"
#include "utils/warm_runner_protocol.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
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

// The runner spoken to as the program does, one packet at a time, so that a test can send
// what the program never would.
class RawRunner {
public:
    RawRunner()
    {
        int pair[2];
        if (::socketpair(AF_UNIX, warm_runner::SOCKET_TYPE | SOCK_CLOEXEC, 0, pair) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
        const QByteArray path = runner().toLocal8Bit();
        char fd_text[] = "3";
        char *arguments[] = {const_cast<char *>(path.constData()), fd_text, nullptr};
        if (posix_spawn(&pid, path.constData(), &actions, nullptr, arguments, environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pair[1]);
        socket = pair[0];
    }
    ~RawRunner()
    {
        ::close(socket);
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
    }

    // One packet as given, with the two pipes' write ends attached when there are any.
    bool send(QByteArray packet, const int *pipes)
    {
        iovec part{packet.data(), static_cast<std::size_t>(packet.size())};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        char control[CMSG_SPACE(2 * sizeof(int))] = {};
        if (pipes) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr *attached = CMSG_FIRSTHDR(&message);
            attached->cmsg_level = SOL_SOCKET;
            attached->cmsg_type = SCM_RIGHTS;
            attached->cmsg_len = CMSG_LEN(2 * sizeof(int));
            std::memcpy(CMSG_DATA(attached), pipes, 2 * sizeof(int));
        }
        return ::sendmsg(socket, &message, 0) == packet.size();
    }

    // The next reply for `id`, others passed over; none within the limit.
    std::optional<warm_runner::Reply> reply_for(std::uint64_t id)
    {
        QDeadlineTimer deadline(std::chrono::seconds(30));
        while (!deadline.hasExpired()) {
            pollfd readable{socket, POLLIN, 0};
            if (::poll(&readable, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                break;
            warm_runner::Reply reply{};
            if (::recv(socket, &reply, sizeof reply, 0) != static_cast<ssize_t>(sizeof reply))
                break;
            if (reply.id == id)
                return reply;
        }
        return std::nullopt;
    }

    int socket = -1;
    pid_t pid = -1;
};

QByteArray header_bytes(std::uint64_t id, std::uint32_t arguments, std::uint32_t payload_bytes)
{
    const warm_runner::Request request{id, arguments, 0, payload_bytes, 0};
    return QByteArray(reinterpret_cast<const char *>(&request), sizeof request);
}

// A payload of 32-bit lengths and their strings.
QByteArray strings_payload(const QList<QByteArray> &strings)
{
    QByteArray payload;
    for (const QByteArray &text : strings) {
        const auto length = static_cast<std::uint32_t>(text.size());
        payload.append(reinterpret_cast<const char *>(&length), sizeof length);
        payload.append(text);
    }
    return payload;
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
    void bad_request_leaves_the_next_one_running_data();
    void bad_request_leaves_the_next_one_running();
    void runner_keeps_the_latest_scripts_to_learn();
    void broken_learned_scripts_read_as_none_data();
    void broken_learned_scripts_read_as_none();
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
    // The shell's own descriptors while it waits for ls: no pipeline (the shell would hold its
    // pipe's ends for a moment) and not ls alone (the shell would become ls, listing its own).
    const QStringList arguments{QStringLiteral("-e"), QStringLiteral("do shell script \"ls /proc/$$/fd; true\"")};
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
    QCOMPARE(run.standard_output.simplified(), QByteArray("0 1 2"));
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
    QTRY_VERIFY_WITH_TIMEOUT(process_ended(script_pid), 15000);
    if (background_ends)
        QTRY_VERIFY_WITH_TIMEOUT(process_ended(background_pid), 15000);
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

void TestScriptProcesses::bad_request_leaves_the_next_one_running_data()
{
    QTest::addColumn<bool>("spare");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("pipes");
    const QByteArray script = strings_payload({"-e", "return 5"});
    const auto header = [](std::uint32_t arguments, qsizetype payload) {
        return header_bytes(1, arguments, static_cast<std::uint32_t>(payload));
    };
    for (const bool spare : {false, true}) {
        const char *reader = spare ? "spare" : "runner";
        QTest::addRow("%s: shorter than its header", reader) << spare << header(2, 0).left(5) << QByteArray() << true;
        QTest::addRow("%s: longer than it says", reader) << spare << header(2, 4) << script << true;
        QTest::addRow("%s: no pipes", reader) << spare << header(2, script.size()) << script << false;
        QTest::addRow("%s: more strings than it holds", reader) << spare << header(5, script.size()) << script << true;
    }
}

// A packet the program would never send is that packet's failure alone: the runner and its
// spares go on, and the next request runs.
void TestScriptProcesses::bad_request_leaves_the_next_one_running()
{
    QFETCH(bool, spare);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, payload);
    QFETCH(bool, pipes);
    RawRunner raw;
    QVERIFY(raw.pid > 0);
    // A spare reads the socket once it is warmed up; until then the runner does.
    if (spare)
        QThread::sleep(3);
    int bad_output[2];
    QVERIFY(::pipe2(bad_output, O_CLOEXEC) == 0);
    const int bad_pipes[2] = {bad_output[1], bad_output[1]};
    QVERIFY(raw.send(header + payload, pipes ? bad_pipes : nullptr));
    ::close(bad_output[0]);
    ::close(bad_output[1]);

    int output[2];
    int errors[2];
    QVERIFY(::pipe2(output, O_CLOEXEC) == 0 && ::pipe2(errors, O_CLOEXEC) == 0);
    const QByteArray good = strings_payload({"-e", "return 7"});
    const int good_pipes[2] = {output[1], errors[1]};
    QVERIFY(raw.send(header_bytes(2, 2, static_cast<std::uint32_t>(good.size())) + good, good_pipes));
    ::close(output[1]);
    ::close(errors[1]);
    const std::optional<warm_runner::Reply> started = raw.reply_for(2);
    QVERIFY2(started && started->kind == warm_runner::STARTED, "the next request was not run");
    const std::optional<warm_runner::Reply> exited = raw.reply_for(2);
    QVERIFY(exited && exited->kind == warm_runner::EXITED);
    QCOMPARE(exited->value, 0);
    char text[16] = {};
    QCOMPARE(::read(output[0], text, sizeof text), ssize_t(2));
    QCOMPARE(QByteArray(text), QByteArray("7\n"));
    ::close(output[0]);
    ::close(errors[0]);
}

// The most recent first, each once, no more than the limits; none empty or too long.
void TestScriptProcesses::runner_keeps_the_latest_scripts_to_learn()
{
    LearnedScripts learned;
    QCOMPARE(learned.descriptor(), -1);
    learned.learn("return 1");
    const int first = learned.descriptor();
    QVERIFY(first >= 0);
    QCOMPARE(LearnedScripts::read(first), std::vector<std::string>{"return 1"});
    learned.learn("return 1");
    QCOMPARE(learned.descriptor(), first);

    for (std::size_t i = 0; i < LearnedScripts::MAX_SCRIPTS + 8; ++i)
        learned.learn("return " + std::to_string(i));
    learned.learn("return 3");
    learned.learn("");
    learned.learn(std::string(LearnedScripts::MAX_SCRIPT_BYTES + 1, 'x'));
    const std::vector<std::string> kept = LearnedScripts::read(learned.descriptor());
    QCOMPARE(kept.size(), LearnedScripts::MAX_SCRIPTS);
    QCOMPARE(kept[0], std::string("return 3"));
    QCOMPARE(kept[1], "return " + std::to_string(LearnedScripts::MAX_SCRIPTS + 7));
    QCOMPARE(std::count(kept.begin(), kept.end(), std::string("return 3")), 1);
    QVERIFY(std::find(kept.begin(), kept.end(), std::string("return 1")) == kept.end());

    // Long ones: as many of the latest as fit in the total.
    for (char name = 'a'; name <= 'h'; ++name)
        learned.learn(std::string(LearnedScripts::MAX_SCRIPT_BYTES - 1, name));
    const std::vector<std::string> long_ones = LearnedScripts::read(learned.descriptor());
    const std::size_t fitting = LearnedScripts::MAX_TOTAL_BYTES / (LearnedScripts::MAX_SCRIPT_BYTES - 1);
    QCOMPARE(long_ones.size(), fitting);
    QCOMPARE(long_ones.front().front(), 'h');
    QCOMPARE(long_ones.back().front(), static_cast<char>('h' - fitting + 1));
}

void TestScriptProcesses::broken_learned_scripts_read_as_none_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short length") << QByteArray("\x05\x00", 2);
    QTest::newRow("length past the end") << strings_payload({"return 1"}).chopped(1);
    QTest::newRow("length over the limit") << QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(64, 'x');
    QTest::newRow("good, then a broken one") << strings_payload({"return 1"}) + QByteArray("\x09\x00\x00\x00ret", 7);
}

// What a spare reads from a file that is not one the runner wrote: nothing, and it carries on.
void TestScriptProcesses::broken_learned_scripts_read_as_none()
{
    QFETCH(QByteArray, contents);
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write(contents), contents.size());
    QVERIFY(file.flush());
    QVERIFY(LearnedScripts::read(file.handle()).empty());
    QVERIFY(LearnedScripts::read(-1).empty());
}

QTEST_MAIN(TestScriptProcesses)
#include "tst_script_processes.moc"
