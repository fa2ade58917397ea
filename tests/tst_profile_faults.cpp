// The profile under faults: every save case and every load case keeps every mapping.
// Permission cases run their save as the unprivileged user "nobody" (root ignores modes):
// when the suite runs as root it prepares each case and runs the save step through
// setpriv; run as another user, the cases that need a second owner are skipped.
#include "support/line_catcher.h"
#include "support/test_support.h"
#include "utils/atomic_file.h"
#include "utils/config.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Used as both the user and the group id when files are handed over and when setpriv starts a
// child.
constexpr uid_t NOBODY = 65534;
// The first argument that makes main() save one profile and exit instead of running the tests; the
// second is the path of the JSON to save.
const char SAVE_STEP[] = "--save-profile-from";

// Adds count mappings with distinct names and triggers to the default profile. The script size
// sets how big the file gets: three mappings of 40000 characters exceed 120000 bytes, far above
// the 16 KiB limit some cases impose, while two with the default 10 fit easily.
Json profile_with(int count, int script_size = 10)
{
    Json profile = default_profile();
    for (int i = 0; i < count; ++i) {
        profile["mappings"].push_back(Json{{"name", "Pad " + std::to_string(i)}, {"type", "NOTE ON"},
                                           {"trigger", 36 + i}, {"script", std::string(script_size, 'x')},
                                           {"device", ""}, {"device_locked", false}});
    }
    return profile;
}

// An unreadable file and an empty one both give an empty array, so a comparison with known content
// fails in either case.
QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Four spaces of indentation, with characters outside ASCII written as escapes.
QByteArray as_file(const Json &profile)
{
    return QByteArray::fromStdString(profile.dump(4, ' ', true));
}

// "*" in `expected` stands for a name whose text is not compared (one held as raw bytes).
bool same_names(const Json &profile, const QStringList &expected)
{
    const MappingList mappings = mappings_from_profile(profile);
    // The sizes are compared first, so the loop can index the mappings by the positions in the
    // expected list.
    if (mappings.size() != std::size_t(expected.size()))
        return false;
    for (int i = 0; i < expected.size(); ++i) {
        if (expected[i] != QLatin1String("*") && record_text(mappings[std::size_t(i)].record, "name") != expected[i])
            return false;
    }
    return true;
}

QStringList names_in(const Json &profile)
{
    QStringList names;
    for (const Mapping &mapping : mappings_from_profile(profile))
        names << record_text(mapping.record, "name");
    return names;
}

// Hidden files are included, because a temporary file whose name starts with a dot would otherwise
// go unnoticed and the check would pass wrongly.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*korvane-save*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Follows symbolic links and gives the permissions of the file they lead to. The result is -1 when
// there is no such file, which save_cases uses to skip the mode check for a link that led nowhere
// before the save.
int file_mode(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

uid_t file_owner(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
}

// Changes a link itself rather than its target. The group goes with the owner: 0 for root, the
// unprivileged one otherwise. A failed check here is recorded, but it only leaves this helper; the
// calling test goes on.
void chown_path(const QString &path, uid_t owner)
{
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), owner, owner == 0 ? 0 : NOBODY), 0);
}

// The one step a case runs as the user of the profile: saving it.
int save_step(const char *json_path)
{
    // The profile arrives as a file because it can be far too long for a command line.
    const QByteArray text = read_file(QFile::decodeName(json_path));
    QString error;
    if (save_profile(Json::parse(text.toStdString()), &error))
        return 0;
    // Written to standard output, which save_as reads back as the text of the result. Exit status
    // 1 tells it that the save failed.
    std::printf("save failed: %s\n", qPrintable(error));
    return 1;
}

// Where a save step kills itself (KILL_AT_STEP): at a step of an in-place rewrite, or
// "torn", once part of the new content has overwritten the old.
const char KILL_AT_STEP[] = "KORVANE_TEST_KILL_AT";

// Called with the name of each step of an in-place rewrite once main() has installed it. SIGKILL
// cannot be caught, so no destructor or cleanup runs, and the file stays exactly as that step left
// it.
void kill_at_step(const char *step)
{
    const QByteArray wanted = qgetenv(KILL_AT_STEP);
    // "torn" is not the name of a step. It acts at "journal kept", when the old content is already
    // kept, and damages the file by hand before the kill.
    if (wanted == "torn" && qstrcmp(step, "journal kept") == 0) {
        const int fd = ::open(QFile::encodeName(PROFILE_PATH()).constData(), O_WRONLY | O_CLOEXEC);
        const QByteArray part = "{\n    \"mappings\": [\n        {\"name\": \"torn";
        // Writes over the first bytes at offset 0 without cutting the file, so the start is new
        // and the rest is what was there before.
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, part.constData(), static_cast<size_t>(part.size()), 0);
        ::raise(SIGKILL);
    }
    // Without the variable, wanted is empty and equals no step name.
    if (wanted == step)
        ::raise(SIGKILL);
}

// This program as nobody can run it: the build folder may sit in a home only root enters.
QString executable_for_nobody()
{
    // Both are static: the copy is made once, on the first call, and the folder stays until the
    // program ends, so later children can start from the same path. A temporary folder is created
    // for its owner only, hence the wider modes set on it and on the file.
    static QTemporaryDir folder;
    static const QString copy = [] {
        const QString path = folder.filePath(QStringLiteral("profile_step"));
        QFile::copy(QCoreApplication::applicationFilePath(), path);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }();
    return copy;
}

// What a save reported: in this process the error text, from a child all of its output.
struct SaveResult {
    bool saved = false;
    QString said;
};

// Runs the save in this process, or as nobody through setpriv when we are root.
SaveResult save_as(bool as_nobody, const QString &home, const Json &profile, rlim_t size_limit = RLIM_INFINITY,
                   const QString &kill_at = QString())
{
    SaveResult result;
    // The direct path does not apply size_limit; a caller that wants a limit here holds a
    // FileSizeLimit around the call. A kill step always needs a child, since the signal would
    // otherwise end the test program.
    if (!as_nobody && kill_at.isEmpty()) {
        result.saved = save_profile(profile, &result.said);
        return result;
    }
    // Has to stay alive until the child has finished, because it holds the JSON the child reads.
    // The folder and file are opened to other users below so that the child can reach them.
    QTemporaryDir spare;
    const QString json = spare.filePath(QStringLiteral("profile.json"));
    write_file(json, QByteArray::fromStdString(profile.dump()));
    ::chmod(QFile::encodeName(spare.path()).constData(), 0755);
    ::chmod(QFile::encodeName(json).constData(), 0644);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child works out its own profile path from this, so it saves into the test's home.
    environment.insert(QStringLiteral("HOME"), home);
    // Inserted only when a step is wanted, since main() installs the hook whenever the variable is
    // set, even to an empty value.
    if (!kill_at.isEmpty())
        environment.insert(QLatin1String(KILL_AT_STEP), kill_at);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The limit, and the default action of SIGXFSZ that a shell's ulimit leaves, go to the child only.
    process.setChildProcessModifier([size_limit] {
        // This runs in the child between fork and exec, so it should keep to simple system calls:
        // no allocation and no Qt.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes; the hard limit is passed back as it was read.
        limit.rlim_cur = size_limit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    // Both ids are changed and the supplementary groups cleared, so no group membership of root
    // gives the child access the case means to deny. The program is the copy that this user can
    // reach.
    if (as_nobody)
        process.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=%1").arg(NOBODY), QStringLiteral("--regid=%1").arg(NOBODY),
                       QStringLiteral("--clear-groups"), QStringLiteral("--"), executable_for_nobody(),
                       QLatin1String(SAVE_STEP), json});
    else
        process.start(QCoreApplication::applicationFilePath(), {QLatin1String(SAVE_STEP), json});
    if (!process.waitForFinished(60000))
        qFatal("the save step as nobody did not finish");
    const QString output = QString::fromLocal8Bit(process.readAll());
    qInfo("as nobody: %s", qPrintable(output.trimmed()));
    // A child ended by a signal is a crash exit and has no meaningful exit code, so the exit
    // status is checked first. A save killed at a step therefore counts as not saved.
    result.saved = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    result.said = output;
    return result;
}

// Mounts a file system of 256 KiB over the folder, small enough to fill quickly. This needs root
// and can be refused even then, for example in a container; the result tells the caller to fall
// back on a size limit.
bool mount_tmpfs(const QString &folder, unsigned long flags)
{
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags, "size=256k,mode=0755") == 0;
}

// Lowers the file-size limit with the signal's default action, as a shell's ulimit -f
// leaves it: a save that did not ignore SIGXFSZ would end this test process.
class FileSizeLimit {
public:
    // Keeps the old limits and handler for the destructor. Only the soft limit is lowered, because
    // an unprivileged process may raise that again but could never raise a lowered hard limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_DFL);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the limit before the handler.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy would restore the limits a second time when destroyed, perhaps while another object
    // still relies on the lowered ones.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

} // namespace

// Two tables drive most of the work: save_cases puts one fault in the way of a save, and
// load_cases starts from one odd file. In both, the file is judged by its bytes, names, mode or
// owner, not merely by what the functions return.
class ProfileFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void save_cases_data();
    void save_cases();
    void load_cases_data();
    void load_cases();
    void home_unset_falls_back_to_the_user_database();
    void in_place_save_killed_at_any_step_data();
    void in_place_save_killed_at_any_step();

private:
    // Not a slot, so Qt Test does not run it by itself; save_cases calls it for the "crash" row.
    void crash_mid_save(const QString &home);
};

// "said" is a regular expression that must match the reason given when the save fails; rows that
// save leave it empty. "as_nobody" asks for an unprivileged user, which is a child only when the
// suite runs as root.
void ProfileFaultsTest::save_cases_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("as_nobody");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<QString>("said");
    QTest::newRow("crash mid-save") << "crash" << false << true << QString();
    // Either wording is accepted: the first comes from the small file system filled up, the second
    // from the size limit used when none could be mounted.
    QTest::newRow("disk full") << "disk full" << false << false << "No space left on device|File too large";
    QTest::newRow("size limit") << "size limit" << false << false << "File too large";
    // No temporary file can be created here, so saving has to rewrite the existing file in place,
    // and it must still succeed.
    QTest::newRow("read-only folder, writable file") << "read-only folder" << true << true << QString();
    QTest::newRow("read-only folder, in-place write fails")
        << "read-only folder, size limit" << true << false << "the file keeps its old content";
    QTest::newRow("read-only file") << "read-only file" << true << false << "is read-only";
    // Root could write the file whatever its mode says, so here the refusal has to come from a
    // look at the mode, not from a failed open.
    QTest::newRow("read-only file, root") << "read-only file" << false << false << "is read-only";
    QTest::newRow("foreign owner, writable") << "foreign writable" << true << true << QString();
    QTest::newRow("foreign owner, not writable") << "foreign read-only" << true << false << "is read-only";
    QTest::newRow("symlink chain") << "symlink chain" << false << true << QString();
    QTest::newRow("dangling symlink") << "dangling symlink" << false << true << QString();
}

// Each row goes the same way: build a home with a small profile, apply the fault, try to save a
// large one, check what is on disk, then lift the fault and save again. The fault comes last in
// the preparation, because most faults would also stop the preparation itself.
void ProfileFaultsTest::save_cases()
{
    QFETCH(QString, fault);
    QFETCH(bool, as_nobody);
    QFETCH(bool, saves);
    QFETCH(QString, said);
    const bool root = ::geteuid() == 0;
    if (as_nobody && !root && fault.startsWith(QLatin1String("foreign")))
        QSKIP("a file of another owner can only be made by root; run the suite as root to cover this case");
    if (as_nobody && root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is missing, so the case cannot run as an unprivileged user");
    // When the suite already runs as an ordinary user, the save stays in this process, as modes
    // bind it there too.
    const bool via_setpriv = as_nobody && root;

    // Must come before the profile path is asked for, so that the path lies in this temporary
    // home.
    TempHome home;
    // Catches what a save in this process logs, since the reason for a failure may be there rather
    // than in the returned error.
    LineCatcher lines;
    const QString path = PROFILE_PATH();
    const Json before = profile_with(2);
    const Json after = profile_with(3, 40000);
    // The file that really holds the content. It differs from path only in the symlink cases, and
    // the checks on content, mode and owner use it.
    QString real = path;
    if (via_setpriv)
        chown_path(home.path(), NOBODY);

    if (fault == QLatin1String("crash")) {
        crash_mid_save(home.path());
        return;
    }
    // Builds profile -> sub/link2 -> real.json. Both links are relative, and the second is
    // resolved from its own folder, so the chain ends at sub/real.json. In the dangling case that
    // last file is not created.
    if (fault == QLatin1String("symlink chain") || fault == QLatin1String("dangling symlink")) {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("sub")));
        real = home.file(QStringLiteral("sub/real.json"));
        QVERIFY(QFile::link(QStringLiteral("sub/link2"), path));
        QVERIFY(QFile::link(QStringLiteral("real.json"), home.file(QStringLiteral("sub/link2"))));
    }
    const bool disk_full = fault == QLatin1String("disk full");
    // Mounted before the profile is written, because a mount hides whatever the folder held
    // earlier.
    const bool mounted = disk_full && root && mount_tmpfs(home.path(), 0);
    // Runs on every way out, including a failed check. It is declared after home, so the file
    // system is gone before the temporary folder is removed; MNT_DETACH lets that happen even
    // while a file in it is open.
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(home.path()).constData(), MNT_DETACH);
    });
    if (fault != QLatin1String("dangling symlink")) {
        QVERIFY(write_file(real, as_file(before)));
        // Mode 0640, which differs from the usual defaults, so a save that created a fresh file
        // without copying the mode would be noticed.
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    // The foreign cases are left out, as they give the file to root further down.
    if (via_setpriv && !fault.startsWith(QLatin1String("foreign")) && QFileInfo::exists(real))
        chown_path(real, NOBODY);
    const QByteArray before_bytes = read_file(real);
    const int mode = file_mode(real);

    const QString filler = home.file(QStringLiteral("filler"));
    // Optional, so that the limit can begin only after the first profile is written and end before
    // the checks.
    std::optional<FileSizeLimit> limit;
    if (disk_full && mounted) {
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray chunk(1024, 'f');
        // The body is empty because the condition does the work: it adds 1 KiB at a time until a
        // write or flush fails. The flush is needed because QFile buffers, and the shortage of
        // space would otherwise show only later.
        while (fill.write(chunk) == chunk.size() && fill.flush()) {
        }
    } else if (disk_full || fault == QLatin1String("size limit")) {
        // Without a small file system to fill, a size limit makes writes fail the same way.
        limit.emplace(16 * 1024);
    }
    // Mode 0555 lets the folder be entered and listed but allows no new, renamed or removed
    // entries.
    if (fault.startsWith(QLatin1String("read-only folder")))
        QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0555), 0);
    if (fault == QLatin1String("read-only file"))
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0444), 0);
    if (fault.startsWith(QLatin1String("foreign"))) {
        chown_path(real, 0);
        // "foreign writable" gets 0666 and "foreign read-only" gets 0644, so for a user other than
        // the owner the final digit decides.
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), fault.endsWith(QLatin1String("writable")) ? 0666 : 0644), 0);
    }
    // Taken after the fault is in place, since these are the values a successful save must
    // preserve.
    const int faulty_mode = file_mode(real);
    const uid_t owner = file_owner(real);

    SaveResult result;
    if (fault == QLatin1String("read-only folder, size limit")) {
        // The temporary file is refused, so this is the in-place write failing half-way.
        if (via_setpriv) {
            // The limit has to reach the child, so it goes in as an argument; the branch below
            // sets it on this process instead.
            result = save_as(true, home.path(), after, 16 * 1024);
        } else {
            FileSizeLimit in_place_limit(16 * 1024);
            result = save_as(false, home.path(), after);
        }
    } else {
        result = save_as(via_setpriv, home.path(), after);
    }
    // Lifted before the checks, so that nothing written from here on, such as a log sent to a
    // file, runs into it.
    limit.reset();
    if (disk_full)
        qInfo("disk made full with %s", mounted ? "a 256 KiB tmpfs" : "a file size limit");

    QCOMPARE(result.saved, saves);
    // Checked on both sides of the links, since a temporary file may be made next to the link or
    // next to the real file.
    QVERIFY(leftovers(home.path()).isEmpty());
    QVERIFY(leftovers(QFileInfo(real).absolutePath()).isEmpty());
    if (saves) {
        QCOMPARE(Json::parse(read_file(real).toStdString()), after);
        // For a foreign writable file the owner must still be root after an unprivileged save,
        // which a replacement file could not achieve. A dangling link had no mode before, so -1
        // skips both checks.
        if (faulty_mode >= 0) {
            QCOMPARE(file_mode(real), faulty_mode);
            QCOMPARE(file_owner(real), owner);
        }
    } else {
        // The reason may stand in the returned text or in the log, depending on where the save ran
        // and which part refused it.
        const QRegularExpression reason(said);
        QVERIFY2(result.said.contains(reason) || lines.lines().join(QLatin1Char('\n')).contains(reason),
                 qPrintable(result.said + lines.lines().join(QLatin1Char('\n'))));
        // A refused or half-finished save must leave the old profile byte for byte, not just
        // readable.
        QCOMPARE(read_file(real), before_bytes);
    }
    if (fault.contains(QLatin1String("symlink"))) {
        // Saving through links must update the file at their end; replacing a link with a regular
        // file would cut the chain.
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(QFileInfo(home.file(QStringLiteral("sub/link2"))).isSymLink());
        if (fault == QLatin1String("symlink chain"))
            QCOMPARE(file_mode(real), mode);
    }

    // Once the fault is gone, the next save writes everything the program holds.
    if (mounted)
        QVERIFY(QFile::remove(filler));
    ::chmod(QFile::encodeName(home.path()).constData(), 0755);
    // A file that refused the save may be read-only or owned by root, so it is opened to everyone
    // for the repeated save.
    if (!saves)
        ::chmod(QFile::encodeName(real).constData(), 0666);
    QVERIFY(save_as(via_setpriv, home.path(), after).saved);
    QCOMPARE(names_in(Json::parse(read_file(real).toStdString())), names_in(after));
}

// A save killed at a random moment leaves the old or the new file whole, and at most a
// temporary file of ours, which the next start removes.
void ProfileFaultsTest::crash_mid_save(const QString &home)
{
    const Json before = profile_with(2);
    // Over 6 MiB in total, so that writing takes long enough for a kill to land in the middle.
    const Json after = profile_with(3, 2 * 1024 * 1024);
    QVERIFY(save_profile(before));
    int stale_seen = 0;
    // Timing decides whether a kill leaves a temporary file, so up to 40 rounds are tried,
    // stopping once three have.
    for (int round = 0; round < 40 && stale_seen < 3; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child saves the same profile without end until it is killed, so it never returns
        // into the test framework it was forked from. Even rounds save the small profile and odd
        // rounds the large one.
        if (child == 0) {
            for (;;)
                save_profile(round % 2 ? after : before);
        }
        QElapsedTimer waited;
        waited.start();
        // The appearance of a temporary file shows that a save is under way. Looking every 200
        // microseconds keeps the kill close to that moment; after 5 seconds the round goes on
        // regardless.
        while (leftovers(home).isEmpty() && waited.elapsed() < 5000)
            QThread::usleep(200);
        ::kill(child, SIGKILL);
        // Collecting the child also guarantees that it has stopped writing before the folder is
        // examined.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Looked at again, because the save may have finished and renamed its file between the
        // last look and the kill.
        if (!leftovers(home).isEmpty())
            ++stale_seen;
        const Json on_disk = load_profile();
        QVERIFY(on_disk == before || on_disk == after);
        // Does here what the next start of the program would do, and only after the child is gone.
        remove_stale_profile_files();
        QVERIFY(leftovers(home).isEmpty());
    }
    // Without this, a run in which each kill fell between two saves would pass without having
    // tested anything.
    QVERIFY2(stale_seen > 0, "no kill landed during a save");
    qInfo("%d kills left a temporary file behind, all removed", stale_seen);
    QVERIFY(save_profile(after));
    QCOMPARE(load_profile(), after);
}

// "error" is for files that cannot be loaded at all and give the default profile; "problem" is for
// files that load with something repaired. Rows with neither must load without complaint. "setup"
// names a special file or mode to create in place of, or on top of, the content.
void ProfileFaultsTest::load_cases_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("same_bytes_when_saved");

    const QStringList two{QStringLiteral("a"), QStringLiteral("b")};
    // A valid escape that stands for half a character. The text uses the indentation of a saved
    // profile, because this row expects saving to return exactly the same bytes.
    QTest::newRow("lone high surrogate")
        << QByteArray("{\n    \"mappings\": [\n        {\n            \"name\": \"a\\ud800\"\n        },\n"
                      "        {\n            \"name\": \"b\"\n        }\n    ]\n}")
        << "" << "" << "" << QStringList{QStringLiteral("*"), QStringLiteral("b")} << true;
    QTest::newRow("lone low surrogate")
        << QByteArray("{\n    \"mappings\": [\n        {\n            \"name\": \"\\udc00a\"\n        },\n"
                      "        {\n            \"name\": \"b\"\n        }\n    ]\n}")
        << "" << "" << "" << QStringList{QStringLiteral("*"), QStringLiteral("b")} << true;
    // Thirty digits, while an unsigned 64-bit number ends near 1.8e19. The message must name the
    // place, and both mappings must survive the bad field.
    QTest::newRow("integer beyond 64 bits")
        << QByteArray(R"({"mappings": [{"name": "a", "trigger": 123456789012345678901234567890}, {"name": "b"}]})")
        << "" << "" << "mappings[0].trigger: the whole number 123456789012345678901234567890" << two << false;
    // A double reaches only about 1.8e308, so the literal is valid JSON but has no finite value.
    QTest::newRow("1e400")
        << QByteArray(R"({"mappings": [{"name": "a", "cc_max": 1e400}, {"name": "b"}]})")
        << "" << "" << "mappings[0].cc_max: the number 1e400 is too large" << two << false;
    // The byte E9 opens a three-byte UTF-8 sequence, but a quotation mark follows it, so the text
    // cannot be decoded. The damage is in the second mapping, hence index 1.
    QTest::newRow("invalid UTF-8")
        << QByteArray("{\"mappings\": [{\"name\": \"a\"}, {\"name\": \"b\", \"script\": \"caf\xe9\"}]}")
        << "" << "" << "mappings[1].script: bytes that are not UTF-8" << two << false;
    // Both lists must survive, in file order: "a" from the first and "b" from the second.
    QTest::newRow("duplicate mappings key")
        << QByteArray(R"({"mappings": [{"name": "a"}], "last_device": "", "mappings": [{"name": "b"}]})")
        << "" << "" << "mappings: the key appears more than once; the lists were joined" << two << false;
    // The later value wins: the name is first "x" and then "a", and "a" is expected.
    QTest::newRow("duplicate key in a record")
        << QByteArray(R"({"mappings": [{"name": "x", "name": "a"}, {"name": "b"}]})")
        << "" << "" << "mappings[0].name: the key appears more than once" << two << false;
    // Opening a FIFO for reading normally waits for a writer, so the kind of file has to be
    // noticed first.
    QTest::newRow("FIFO") << QByteArray() << "fifo" << "not a regular file" << "" << QStringList() << false;
    QTest::newRow("link to /dev/zero") << QByteArray() << "dev zero" << "not a regular file" << "" << QStringList()
                                       << false;
    QTest::newRow("too large") << QByteArray() << "huge" << "too large" << "" << QStringList() << false;
    QTest::newRow("mode 0000") << QByteArray(R"({"mappings": [{"name": "a"}]})") << "mode 0000"
                               << "Permission denied" << "" << QStringList() << false;
    QTest::newRow("root-owned 0600") << QByteArray(R"({"mappings": [{"name": "a"}]})") << "root 0600"
                                     << "Permission denied" << "" << QStringList() << false;
}

void ProfileFaultsTest::load_cases()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, setup);
    QFETCH(QString, error);
    QFETCH(QString, problem);
    QFETCH(QStringList, names);
    QFETCH(bool, same_bytes_when_saved);
    const bool root = ::geteuid() == 0;
    // Root can read a file whatever its mode, so these two rows need an unprivileged reader.
    const bool as_nobody = setup == QLatin1String("mode 0000") || setup == QLatin1String("root 0600");
    if (as_nobody && !root && setup == QLatin1String("root 0600"))
        QSKIP("a file of another owner can only be made by root");

    TempHome home;
    const QString path = PROFILE_PATH();
    if (setup == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (setup == QLatin1String("dev zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (setup == QLatin1String("huge")) {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Extends the file to 72 MiB without writing data, which makes a sparse file on common
        // file systems and is quick.
        QVERIFY(huge.resize(72 * 1024 * 1024));
    }
    else
        QVERIFY(write_file(path, content));

    if (as_nobody) {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), setup == QLatin1String("mode 0000") ? 0000 : 0600) == 0);
        // When an ordinary user runs the suite, the mode 0000 case skips this block and is loaded
        // in this process like the others.
        if (root) {
            // The load runs as nobody in a child; root only prepares and checks.
            chown_path(home.path(), NOBODY);
            // With mode 0000 the file belongs to the reader, so only the mode stands in the way;
            // the other row leaves it with root, so the owner does.
            if (setup == QLatin1String("mode 0000"))
                chown_path(path, NOBODY);
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Makes the child look for its profile in the home prepared here.
            environment.insert(QStringLiteral("HOME"), home.path());
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(QStringLiteral("setpriv"),
                          {QStringLiteral("--reuid=%1").arg(NOBODY), QStringLiteral("--regid=%1").arg(NOBODY),
                           QStringLiteral("--clear-groups"), QStringLiteral("--"),
                           executable_for_nobody(), QStringLiteral("--load-profile")});
            QVERIFY(process.waitForFinished(60000));
            const QString output = QString::fromLocal8Bit(process.readAll());
            qInfo("as nobody: %s", qPrintable(output.trimmed()));
            QVERIFY2(output.contains(QStringLiteral("[Config] Error loading profile: ") + error), qPrintable(output));
            // Status 2 is what main() returns when "--load-profile" ends in an error, so a child
            // that could not start or crashed is not mistaken for a refused load.
            QCOMPARE(process.exitCode(), 2);
            QCOMPARE(read_file(path), content);
            return;
        }
    }

    LineCatcher lines;
    QElapsedTimer took;
    took.start();
    const ProfileLoad load = read_profile();
    // Guards the special files: a FIFO without a writer or an endless device could keep a careless
    // reader busy for good.
    QVERIFY2(took.elapsed() < 30000, "loading blocked");
    // An empty expected text is contained in any string, so this line decides only the rows that
    // name an error.
    QVERIFY2(load.error.contains(error), qPrintable(load.error));
    if (!error.isEmpty()) {
        QCOMPARE(load.profile, default_profile());
        // Exactly one line: the failure must be reported, and reported once.
        QCOMPARE(lines.starting_with(QStringLiteral("[Config] Error loading profile: ")).size(), 1);
        if (setup == QLatin1String("huge")) {
            // The oversized file is copied aside in full, and the copy must be closed to group and
            // others, since a profile is private to its user.
            QVERIFY(!load.kept_copy.isEmpty());
            QCOMPARE(QFileInfo(load.kept_copy).size(), QFileInfo(path).size());
            QCOMPARE(QFileInfo(load.kept_copy).permissions()
                         & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                     QFileDevice::Permissions());
            // A second start finds the same copy instead of adding one.
            QCOMPARE(read_profile().kept_copy, load.kept_copy);
            QCOMPARE(QDir(home.path()).entryList({QStringLiteral("*.broken-*")}, QDir::Files | QDir::Hidden).size(), 1);
        }
        return;
    }
    QVERIFY2(same_names(load.profile, names), qPrintable(names_in(load.profile).join(QLatin1Char(','))));
    // A row without an expected problem must report none at all, so a needless warning fails too.
    if (problem.isEmpty()) {
        QVERIFY2(load.problems.isEmpty(), qPrintable(load.problems.join(QLatin1Char('\n'))));
    } else {
        QVERIFY2(load.problems.join(QLatin1Char('\n')).contains(problem), qPrintable(load.problems.join(QLatin1Char('\n'))));
        // The load changed something, so the original bytes have to be kept in a copy before any
        // save writes over them. Loading again must point to that copy and not make another.
        QCOMPARE(read_file(load.kept_copy), content);
        QCOMPARE(read_profile().kept_copy, load.kept_copy);
    }
    // Saves what was loaded and loads it once more, which shows that repaired profiles and raw
    // names survive the round trip.
    QVERIFY(save_profile(load.profile));
    if (same_bytes_when_saved)
        QCOMPARE(read_file(path), content);
    QVERIFY(same_names(load_profile(), names));
}

void ProfileFaultsTest::home_unset_falls_back_to_the_user_database()
{
    TempHome home;
    // The temporary home had set the variable, so it is removed after that to make the lookup use
    // the user database.
    qunsetenv("HOME");
    // The result points to storage owned by the C library: it must not be freed, and a later
    // lookup may overwrite it.
    const struct passwd *user = ::getpwuid(::geteuid());
    QVERIFY(user && user->pw_dir);
    // cleanPath removes a trailing slash, so an entry of "/root/" still gives
    // "/root/.midi_app_profile.json".
    QCOMPARE(PROFILE_PATH(), QDir::cleanPath(QString::fromLocal8Bit(user->pw_dir)) + QStringLiteral("/.midi_app_profile.json"));
}

void ProfileFaultsTest::in_place_save_killed_at_any_step_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("new_count");
    // Which content the next start finds: the new one, or the old one.
    QTest::addColumn<bool>("new_kept");
    // The file starts with two mappings, so one makes the new content shorter and four make it
    // longer. The difference matters because only shorter content leaves old bytes behind it to be
    // cut off.
    for (const int count : {1, 4}) {
        const char *size = count == 1 ? "shorter" : "longer";
        // From here to "torn" the new content is incomplete, so the next start must bring back the
        // old profile; once "content written" is reached it must keep the new one.
        QTest::addRow("%s, killed once the old content is kept", size) << "journal kept" << count << false;
        QTest::addRow("%s, torn while the new content is written", size) << "torn" << count << false;
        // In the shorter case the end of the old content still follows the new one, and the next
        // start has to finish the cut.
        QTest::addRow("%s, killed between write and truncate", size) << "content written" << count << true;
        QTest::addRow("%s, killed once the file is cut to size", size) << "journal dropped" << count << true;
    }
}

// A folder that takes no new file makes the save rewrite the profile in place; a kill at
// any moment of it leaves the old or the new profile whole for the next start, which
// finds no trace of the rewrite.
void ProfileFaultsTest::in_place_save_killed_at_any_step()
{
    QFETCH(QString, step);
    QFETCH(int, new_count);
    QFETCH(bool, new_kept);
    const bool root = ::geteuid() == 0;
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is missing, so the case cannot run as an unprivileged user");
    TempHome home;
    const Json before = profile_with(2, 300);
    const Json after = profile_with(new_count, 100);
    // The first save happens while the folder is still writable, so the file exists before the
    // rewrite is forced.
    QVERIFY(save_profile(before));
    const QByteArray before_bytes = read_file(PROFILE_PATH());
    // As root, folder and file are handed to the user the child will run as; otherwise the mode
    // set next would not be the only obstacle to a new file.
    if (root) {
        chown_path(home.path(), NOBODY);
        chown_path(PROFILE_PATH(), NOBODY);
    }
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0555), 0);

    // The step name makes save_as use a child even when the suite does not run as root.
    const SaveResult killed = save_as(root, home.path(), after, RLIM_INFINITY, step);
    QVERIFY2(!killed.saved, qPrintable(killed.said));
    const QByteArray left = read_file(PROFILE_PATH());
    // Shows that the kill fell inside the rewrite. It holds at "journal kept" too, before new
    // content covers the old, so what is kept for recovery has to be in the profile file itself.
    QVERIFY(left != before_bytes);

    LineCatcher lines;
    const ProfileLoad load = read_profile();
    QVERIFY2(load.error.isEmpty(), qPrintable(load.error));
    QCOMPARE(load.profile, new_kept ? after : before);
    // Only the torn case had to put old content back over partly written new content, and only it
    // reports that, once.
    QCOMPARE(lines.lines().filter(QStringLiteral("was cut off half-way")).size(), step == "torn" ? 1 : 0);
    // Recovery must restore the old file byte for byte, with nothing of the journal left behind.
    if (!new_kept)
        QCOMPARE(read_file(PROFILE_PATH()), before_bytes);
    // The recovery ran in this process, possibly as root, and must not have taken the file away
    // from its user.
    QCOMPARE(file_owner(PROFILE_PATH()), root ? NOBODY : ::geteuid());
    QVERIFY(leftovers(home.path()).isEmpty());
    // The next save goes as usual.
    QVERIFY(save_as(root, home.path(), after).saved);
    // After a recovery the file must accept an ordinary save, still in place because the folder
    // remains read-only until the next line.
    QCOMPARE(load_profile(), after);
    ::chmod(QFile::encodeName(home.path()).constData(), 0755);
}

int main(int argc, char **argv)
{
    // The steps a case runs as another user, in a child process.
    if (argc == 3 && qstrcmp(argv[1], SAVE_STEP) == 0) {
        // The hook is installed only in a child that was told where to die, so other save steps
        // run undisturbed.
        if (qEnvironmentVariableIsSet(KILL_AT_STEP))
            set_rewrite_step_hook(kill_at_step);
        return save_step(argv[2]);
    }
    // The exit status carries the result to the parent, which expects 2 for a load that failed;
    // the reason is read from the child's output.
    if (argc == 2 && qstrcmp(argv[1], "--load-profile") == 0)
        return read_profile().error.isEmpty() ? 0 : 2;
    // Created only for the real test run, which needs it for the path of this program when it
    // starts the children.
    QCoreApplication app(argc, argv);
    ProfileFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_profile_faults.moc"
