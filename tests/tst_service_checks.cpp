// A test whose service cannot start never lets CI pass unseen, and the sweep that keeps
// JACK's shared files usable frees only what processes that are gone left behind.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <unistd.h>

namespace {

constexpr int SERVERS_AT = 24;
constexpr int SLOT_SIZE = 264;
constexpr int MAX_SERVERS = 8;

// A pid no process has: one of a child that has been collected.
qint64 ended_pid()
{
    QProcess done;
    done.start(QStringLiteral("true"), {});
    done.waitForFinished();
    return done.processId() > 0 ? done.processId() : 999999;
}

QByteArray registry_with(const QList<QPair<qint32, QByteArray>> &servers)
{
    QByteArray bytes(SERVERS_AT + MAX_SERVERS * SLOT_SIZE + 4096, '\0');
    const quint32 magic = 0x4a41434b;
    std::memcpy(bytes.data(), &magic, sizeof magic);
    for (int slot = 0; slot < servers.size(); ++slot) {
        char *at = bytes.data() + SERVERS_AT + slot * SLOT_SIZE;
        std::memcpy(at, &servers[slot].first, sizeof(qint32));
        std::memcpy(at + 4, servers[slot].second.constData(), static_cast<size_t>(servers[slot].second.size()));
    }
    return bytes;
}

qint32 pid_in_slot(const QByteArray &registry, int slot)
{
    qint32 pid = 0;
    std::memcpy(&pid, registry.constData() + SERVERS_AT + slot * SLOT_SIZE, sizeof pid);
    return pid;
}

} // namespace

class TestServiceChecks : public QObject {
    Q_OBJECT
private slots:
    void jack_test_without_jack_data();
    void jack_test_without_jack();
    void registry_sweep_frees_only_servers_that_are_gone();
    void sweep_removes_only_half_made_metadata_regions();
};

void TestServiceChecks::jack_test_without_jack_data()
{
    QTest::addColumn<QString>("ci");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("in CI: fails") << "true" << false << QByteArray("service cannot start in CI: JACK cannot run");
    QTest::newRow("elsewhere: skips with the reason") << "" << true << QByteArray("SKIP   : ");
}

// The JACK suite on a machine where no JACK server can start (here: none installed).
void TestServiceChecks::jack_test_without_jack()
{
    QFETCH(QString, ci);
    QFETCH(bool, passes);
    QFETCH(QByteArray, said);
    QProcess suite;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/nonexistent"));
    if (ci.isEmpty())
        environment.remove(QStringLiteral("CI"));
    else
        environment.insert(QStringLiteral("CI"), ci);
    suite.setProcessEnvironment(environment);
    suite.setProcessChannelMode(QProcess::MergedChannels);
    suite.start(QStringLiteral(TST_ENGINE_JACK), {QStringLiteral("withoutServerMidiNeverComesUp")});
    QVERIFY(suite.waitForFinished(120000));
    const QByteArray output = suite.readAll();
    QVERIFY2(output.contains(said), output.constData());
    QCOMPARE(suite.exitStatus() == QProcess::NormalExit && suite.exitCode() == 0, passes);
}

// Slots of servers still running (of any user) stay; those of servers that are gone are
// freed, so that new servers find room.
void TestServiceChecks::registry_sweep_frees_only_servers_that_are_gone()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("jack-shm-registry"));
    const qint32 alive = static_cast<qint32>(QCoreApplication::applicationPid());
    const qint32 gone = static_cast<qint32>(ended_pid());
    // Process 1 is another user's where the suite is unprivileged: still running.
    const QByteArray before = registry_with({{alive, "jack-0:running:"}, {gone, "jack-0:killed:"}, {1, "jack-0:init:"}});
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QProcess sweep;
    sweep.start(QStringLiteral("python3"), {QStringLiteral(KORVANE_SOURCE_DIR "/scripts/jack-registry-sweep.py"), path});
    QVERIFY(sweep.waitForFinished(60000));
    QCOMPARE(sweep.exitCode(), 0);
    QVERIFY(sweep.readAllStandardOutput().contains("jack-0:killed:"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(pid_in_slot(after, 0), alive);
    QCOMPARE(pid_in_slot(after, 1), 0);
    QCOMPARE(after.mid(SERVERS_AT + SLOT_SIZE, SLOT_SIZE), QByteArray(SLOT_SIZE, '\0'));
    QCOMPARE(pid_in_slot(after, 2), 1);
    QCOMPARE(after.mid(SERVERS_AT + 3 * SLOT_SIZE), before.mid(SERVERS_AT + 3 * SLOT_SIZE));
}

// A region file left empty by a maker that died makes every JACK client wait for it; one that
// is being made right now, or one in use, stays. Other users' environments are not looked at.
void TestServiceChecks::sweep_removes_only_half_made_metadata_regions()
{
    QTemporaryDir folder;
    const QString environment = folder.filePath(QStringLiteral("jack_db-%1").arg(::getuid()));
    const QString other_user = folder.filePath(QStringLiteral("jack_db-%1").arg(::getuid() + 1));
    QVERIFY(QDir().mkpath(environment));
    QVERIFY(QDir().mkpath(other_user));
    const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-600);
    const auto region = [&long_ago](const QString &path, const QByteArray &content, bool old) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        if (old)
            QVERIFY(file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    };
    region(environment + QStringLiteral("/__db.001"), QByteArray(), true);
    region(environment + QStringLiteral("/__db.002"), QByteArray(), false);
    region(environment + QStringLiteral("/__db.003"), QByteArray(4096, 'r'), true);
    region(environment + QStringLiteral("/metadata.db"), QByteArray(), true);
    region(other_user + QStringLiteral("/__db.001"), QByteArray(), true);

    QProcess sweep;
    sweep.start(QStringLiteral("python3"), {QStringLiteral(KORVANE_SOURCE_DIR "/scripts/jack-registry-sweep.py"),
                                            folder.filePath(QStringLiteral("jack-shm-registry"))});
    QVERIFY(sweep.waitForFinished(60000));
    QCOMPARE(sweep.exitCode(), 0);
    QVERIFY(sweep.readAllStandardOutput().contains("__db.001"));
    QCOMPARE(QDir(environment).entryList(QDir::Files),
             QStringList({QStringLiteral("__db.002"), QStringLiteral("__db.003"), QStringLiteral("metadata.db")}));
    QVERIFY(QFile::exists(other_user + QStringLiteral("/__db.001")));
}

QTEST_MAIN(TestServiceChecks)
#include "tst_service_checks.moc"
