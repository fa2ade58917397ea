/*
 * Runs several SingleInstance objects on one folder inside this one process, so that they compete
 * for the lock as separate copies of the program would. claim() takes the lock or refuses,
 * held_elsewhere() tells a refusal by another holder from a lock that could not be made, and
 * ask_running_to_show() reaches the holder, which answers from its event loop. The tests of
 * default_folder() change XDG_RUNTIME_DIR, which the whole process shares, and put the old value
 * back before they check the result. Each test works in a temporary folder of its own, so none
 * meets another's lock.
 */
#include "app/single_instance.h"

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void second_start_brings_the_first_forward();
    void lock_is_free_again_once_the_first_ends();
    void a_copy_that_does_not_answer_still_holds_the_lock();
    void lock_of_a_dead_copy_is_taken_over();
    void socket_is_for_the_user_only();
    void nobody_running_means_no_answer();
    void default_folder_is_private_data();
    void default_folder_is_private();
    void lock_that_cannot_be_made_is_not_held_elsewhere();
    void default_folder_without_the_variable_data();
    void default_folder_without_the_variable();
};

void TestSingleInstance::second_start_brings_the_first_forward()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    // Attached before anything is asked, because a spy records only signals emitted after it was
    // made.
    QSignalSpy activations(&first, &SingleInstance::activation_requested);

    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QVERIFY(second.held_elsewhere());
    // Both objects live in this process, so the holder's pid is the test's own.
    QCOMPARE(second.running_pid(), QCoreApplication::applicationPid());
    // The answer needs the first copy's event loop, which a thread of this test stands in for.
    SingleInstance::Answer answer = SingleInstance::Answer::NoAnswer;
    // The call blocks its thread until an answer comes, so on the main thread it would keep the
    // first copy from ever answering. `answer` is read only once the thread has finished.
    QThread *asker = QThread::create([&] { answer = second.ask_running_to_show(10000); });
    asker->start();
    // Longer than the 10 s given to the question, so that an unanswered one ends by itself and
    // shows up as NoAnswer in the comparison below.
    QTRY_VERIFY_WITH_TIMEOUT(asker->isFinished(), 15000);
    delete asker;
    QCOMPARE(answer, SingleInstance::Answer::Shown);
    QCOMPARE(activations.count(), 1);
}

void TestSingleInstance::lock_is_free_again_once_the_first_ends()
{
    QTemporaryDir folder;
    {
        // Destroying the object at the end of this scope is the only release there is: nothing is
        // unlocked by hand.
        SingleInstance first(folder.path());
        QVERIFY(first.claim());
    }
    SingleInstance later(folder.path());
    QVERIFY(later.claim());
}

void TestSingleInstance::a_copy_that_does_not_answer_still_holds_the_lock()
{
    QTemporaryDir folder;
    SingleInstance busy(folder.path());
    QVERIFY(busy.claim());
    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    // The first copy's event loop never runs here: it is busy, as during a long start.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(second.ask_running_to_show(500), SingleInstance::Answer::NoAnswer);
    // Generous next to the 500 ms asked for, so a slow machine passes while a call that ignores
    // its limit does not.
    QVERIFY(timer.elapsed() < 5000);
}

void TestSingleInstance::lock_of_a_dead_copy_is_taken_over()
{
    QTemporaryDir folder;
    // A lock file naming a process that no longer exists, as a killed copy leaves it.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    QVERIFY(gone.waitForStarted());
    // Read before the process is collected: QProcess reports 0 as the pid once nothing is running.
    const qint64 dead_pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    const QString lock_path = folder.filePath(QStringLiteral("korvane.lock"));
    QByteArray content;
    {
        // Qt writes a real lock file first, so everything except the pid keeps the format
        // QLockFile expects. The content must be read before unlock(), which removes the file.
        QLockFile own(lock_path);
        QVERIFY(own.tryLock(0));
        QFile written(lock_path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        content = written.readAll();
        own.unlock();
    }
    QList<QByteArray> lines = content.split('\n');
    // QLockFile keeps the pid on the first line; replacing that alone turns a valid lock into one
    // of a process that has ended.
    lines[0] = QByteArray::number(dead_pid);
    QFile lock(lock_path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(lines.join('\n'));
    lock.close();
    // A plain file under the socket's name stands for the socket a killed copy leaves lying there;
    // claim() has to succeed in spite of it.
    QFile socket(folder.filePath(QStringLiteral("korvane.socket")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleInstance next(folder.path());
    QVERIFY(next.claim());
    // A refusal here shows that the lock taken over is a working one, not merely that claim()
    // returned true.
    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
}

void TestSingleInstance::socket_is_for_the_user_only()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    struct stat socket_stat {};
    QCOMPARE(::stat(QFile::encodeName(folder.filePath(QStringLiteral("korvane.socket"))).constData(), &socket_stat), 0);
    QVERIFY(S_ISSOCK(socket_stat.st_mode));
    // Masks the group and other bits: 0600 and 0700 both pass, 0660 would leave 060 and fail.
    QCOMPARE(socket_stat.st_mode & 077, 0u);
}

void TestSingleInstance::nobody_running_means_no_answer()
{
    QTemporaryDir folder;
    const SingleInstance lone(folder.path());
    QCOMPARE(lone.running_pid(), 0);
    QCOMPARE(lone.ask_running_to_show(500), SingleInstance::Answer::NoAnswer);
}

void TestSingleInstance::default_folder_is_private_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the user's own, 0700") << "private" << true;
    QTest::newRow("a link to the user's own") << "link" << true;
    QTest::newRow("open to others, 0755") << "open" << false;
    QTest::newRow("shared, 1777 like the temporary folder") << "shared" << false;
    QTest::newRow("another user's, 0700") << "foreign" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("missing") << "missing" << false;
}

// The lock lives only where no other user can put a file first, and one folder is one
// lock under whatever name it is reached. Without such a folder there is no lock at all,
// never one in a shared folder.
void TestSingleInstance::default_folder_is_private()
{
    QFETCH(QString, kind);
    QFETCH(bool, taken);
    QTemporaryDir root;
    const QString real = root.filePath(QStringLiteral("runtime"));
    // `real` is the folder itself and `named` the path put into the variable; they differ only in
    // the "link" row.
    QString named = real;
    if (kind == "file") {
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind != "missing") {
        QVERIFY(QDir().mkdir(real));
        const mode_t mode = kind == "open" ? 0755 : kind == "shared" ? 01777 : 0700;
        // Set with chmod after the folder is made, since the umask does not limit chmod as it
        // limits the mode at creation.
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), mode), 0);
    }
    if (kind == "link") {
        named = root.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(real, named));
    }
    if (kind == "foreign") {
        if (::geteuid() != 0)
            QSKIP("a folder of another owner can only be made by root");
        QCOMPARE(::chown(QFile::encodeName(real).constData(), 65534, 65534), 0);
    }
    const QByteArray old_runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", named.toUtf8());
    const QString folder = SingleInstance::default_folder(root.filePath(QStringLiteral("no-users")));
    qputenv("XDG_RUNTIME_DIR", old_runtime);
    // For the "link" row the variable holds root/link but root/runtime is expected, so copies
    // started through either name use the same lock.
    QCOMPARE(folder, taken ? real : QString());

    SingleInstance instance(folder);
    QCOMPARE(instance.claim(), taken);
    // A refused folder arrives here as an empty string. claim() then fails, but callers must not
    // take that for another copy running.
    QVERIFY(!instance.held_elsewhere());
    if (!taken)
        QVERIFY(!QFile::exists(QStringLiteral("korvane.lock")));
}

void TestSingleInstance::lock_that_cannot_be_made_is_not_held_elsewhere()
{
    QTemporaryDir folder;
    SingleInstance nowhere(folder.filePath(QStringLiteral("missing")));
    QVERIFY(!nowhere.claim());
    QVERIFY(!nowhere.held_elsewhere());
}

void TestSingleInstance::default_folder_without_the_variable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("own_folder");
    QTest::newRow("the login's folder, private") << 0700 << true;
    QTest::newRow("open to others: none") << 0755 << false;
    // A negative mode tells the test not to make the folder at all.
    QTest::newRow("missing: none") << -1 << false;
}

// A copy started without XDG_RUNTIME_DIR (cron, su, ssh) must meet the desktop's copy.
void TestSingleInstance::default_folder_without_the_variable()
{
    QFETCH(int, mode);
    QFETCH(bool, own_folder);
    QTemporaryDir users;
    // The folder looked for is the one named after the effective user id below the given base: for
    // user 1000, users/1000.
    const QString own = users.filePath(QString::number(::geteuid()));
    if (mode >= 0) {
        QVERIFY(QDir().mkdir(own));
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), static_cast<mode_t>(mode)), 0);
    }
    const QByteArray old_runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString folder = SingleInstance::default_folder(users.path());
    qputenv("XDG_RUNTIME_DIR", old_runtime);
    QCOMPARE(folder, own_folder ? own : QString());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
