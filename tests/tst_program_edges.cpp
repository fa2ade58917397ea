// The real program at the edges of its process: output it cannot write.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Above what JACK's client library writes into the user's shared metadata files (about
// 300 kB) when it makes them: under a smaller limit the program's JACK client fails half-way
// and leaves them broken, and every JACK client of the user then waits 36 s on them.
constexpr int LOG_LIMIT = 2 * 1024 * 1024;

} // namespace

class TestProgramEdges : public QObject {
    Q_OBJECT
private slots:
    void output_past_the_file_size_limit_is_dropped();
};

// Output to a log that has reached the file-size limit (prlimit --fsize, a full quota)
// fails; the program drops those lines and runs on until it is asked to quit. Lines are
// printed from the first moment: the MIDI service is looked for before any save.
void TestProgramEdges::output_past_the_file_size_limit_is_dropped()
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    const QString log = home.filePath(QStringLiteral("log"));
    {
        QFile full(log);
        QVERIFY(full.open(QIODevice::WriteOnly));
        full.write(QByteArray(LOG_LIMIT, '.'));
    }
    QProcess korvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"),
                       QStringLiteral("korvane-no-such-server-%1").arg(QCoreApplication::applicationPid()));
    korvane.setProcessEnvironment(environment);
    korvane.setStandardOutputFile(log, QIODevice::Append);
    korvane.setStandardErrorFile(log, QIODevice::Append);
    korvane.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = LOG_LIMIT;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    korvane.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {QStringLiteral("--background")});
    QVERIFY(korvane.waitForStarted(30000));
    // A second start is answered once the first one's event loop runs, past the lines of
    // its start and the MIDI service's retries; it asks once the first holds the lock.
    const QDeadlineTimer started(120000);
    const QString lock = runtime.filePath(QStringLiteral("korvane.lock"));
    while (!QFile::exists(lock) && korvane.state() == QProcess::Running && !started.hasExpired())
        korvane.waitForFinished(100);
    bool answered = false;
    while (!answered && korvane.state() == QProcess::Running && !started.hasExpired()) {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {});
        second.waitForFinished(30000);
        answered = second.readAll().contains("showing its window");
    }
    QVERIFY2(korvane.state() == QProcess::Running,
             qPrintable(QStringLiteral("ended by signal or code %1").arg(korvane.exitCode())));
    QVERIFY(answered);
    ::kill(static_cast<pid_t>(korvane.processId()), SIGTERM);
    QVERIFY(korvane.waitForFinished(30000));
    QCOMPARE(korvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(korvane.exitCode(), 0);
    QCOMPARE(QFileInfo(log).size(), qint64(LOG_LIMIT));
}

QTEST_MAIN(TestProgramEdges)
#include "tst_program_edges.moc"
