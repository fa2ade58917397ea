// What the program does when the world around it fails: a home it cannot write, a full
// disk, a profile overwritten behind its back, a missing script tool, a script that never
// ends and a burst of triggers on a slow script. In each case nothing saved is lost, a
// tagged line says what happened, and the program goes on.
#include "app/trigger_dispatch.h"
#include "support/process_state.h"
#include "support/test_support.h"
#include "utils/applescript.h"
#include "utils/config.h"
#include "utils/console.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &content, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

// A stand-in script tool: a shell script with the given body.
QString write_tool(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    const bool written = write_file(path, "#!/bin/sh\n" + body,
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return written ? path : QString();
}

Json profile_with(int mappings, int script_length)
{
    Json profile = default_profile();
    for (int n = 0; n < mappings; ++n)
        profile["mappings"].push_back(Json{{"name", "Pad " + std::to_string(n)},
                                           {"type", "NOTE ON"},
                                           {"trigger", 36 + n},
                                           {"script", std::string(static_cast<std::size_t>(script_length), 'x')},
                                           {"device", ""},
                                           {"device_locked", false}});
    return profile;
}

bool mount_tmpfs(const QString &path, unsigned long flags)
{
    return ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", flags, "size=1m,mode=0755") == 0;
}

int thread_count()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unwritable_home_keeps_the_saved_profile_data();
    void unwritable_home_keeps_the_saved_profile();
    void profile_overwritten_while_running_is_replaced_whole();
    void missing_script_tool_data();
    void missing_script_tool();
    void never_ending_script_is_killed_with_what_it_started();
    void background_process_left_by_a_script_does_not_hold_the_run();
    void burst_of_triggers_on_a_slow_script();

private:
    QStringList lines_starting(const QString &prefix);

    QString _osascript;
    QString _osacompile;
    QMutex _lines_mutex;
    QStringList _lines;
};

void FaultsTest::initTestCase()
{
    _osascript = osascript_path();
    _osacompile = osacompile_path();
}

void FaultsTest::init()
{
    set_line_sink([this](const QString &line) {
        QMutexLocker hold(&_lines_mutex);
        _lines << line;
    });
}

void FaultsTest::cleanup()
{
    set_line_sink({});
    set_script_tool_paths(_osascript, _osacompile);
    set_script_time_limits(10s, 8s);
    QMutexLocker hold(&_lines_mutex);
    _lines.clear();
}

QStringList FaultsTest::lines_starting(const QString &prefix)
{
    QMutexLocker hold(&_lines_mutex);
    QStringList found;
    for (const QString &line : std::as_const(_lines)) {
        if (line.startsWith(prefix))
            found << line;
    }
    return found;
}

void FaultsTest::unwritable_home_keeps_the_saved_profile_data()
{
    QTest::addColumn<bool>("disk_full");
    QTest::newRow("read-only home folder") << false;
    QTest::newRow("disk full") << true;
}

// A small memory-backed file system as home where we may mount one (root); otherwise a
// folder without write permission, or a file size limit standing in for a full disk.
void FaultsTest::unwritable_home_keeps_the_saved_profile()
{
    QFETCH(bool, disk_full);
    TempHome home;
    const bool mounted = ::geteuid() == 0 && mount_tmpfs(home.path(), 0);
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(home.path()).constData(), MNT_DETACH);
    });
    if (!mounted && !disk_full && ::geteuid() == 0)
        QSKIP("root ignores folder permissions and no file system can be mounted here");

    const Json before = profile_with(2, 100);
    QVERIFY(save_profile(before));
    const QByteArray saved = read_file(PROFILE_PATH());
    // Larger than any limit below, so that it cannot fit.
    const Json after = profile_with(3, 70000);

    const QString filler = home.file(QStringLiteral("filler"));
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto lift = [&] {
        if (mounted && !disk_full)
            QVERIFY(mount_tmpfs(home.path(), MS_REMOUNT));
        else if (mounted)
            QVERIFY(QFile::remove(filler));
        else if (!disk_full)
            QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        else
            ::setrlimit(RLIMIT_FSIZE, &old_limit);
    };
    if (mounted && !disk_full) {
        QVERIFY(mount_tmpfs(home.path(), MS_REMOUNT | MS_RDONLY));
    } else if (mounted) {
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray chunk(4096, 'f');
        while (fill.write(chunk) == chunk.size() && fill.flush()) {
        }
        // Closed here: the space of a removed file comes back only once nothing holds it.
    } else if (!disk_full) {
        QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else {
        rlimit limit = old_limit;
        limit.rlim_cur = 16 * 1024;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }
    qInfo("fault made with %s", mounted ? "a tmpfs home" : disk_full ? "a file size limit" : "folder permissions");

    const bool failed_save = !save_profile(after);
    const QStringList left_behind = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    lift();
    std::signal(SIGXFSZ, old_handler);

    // A folder that only refuses new files still lets the writable profile be rewritten in place.
    if (!mounted && !disk_full) {
        QVERIFY(!failed_save);
        QVERIFY(load_profile() == after);
        return;
    }
    QVERIFY(failed_save);
    QCOMPARE(lines_starting(QStringLiteral("[Config] Error saving profile: ")).size(), 1);
    QCOMPARE(read_file(PROFILE_PATH()), saved);
    for (const QString &name : left_behind)
        QVERIFY2(name == QLatin1String(".midi_app_profile.json") || name == QLatin1String("filler"), qPrintable(name));

    // The change the program still holds reaches the disk with the next save.
    QVERIFY(save_profile(after));
    QVERIFY(load_profile() == after);
}

// The program owns the file while it runs: its next save writes the whole profile it holds,
// whatever another program put there in the meantime.
void FaultsTest::profile_overwritten_while_running_is_replaced_whole()
{
    TempHome home;
    QVERIFY(save_profile(profile_with(2, 10)));
    Json profile = load_profile();

    QVERIFY(write_file(PROFILE_PATH(), QByteArray("\x7f" "ELF garbage {{{", 16)));
    profile["mappings"][0]["name"] = "Kick, renamed";
    QVERIFY(save_profile(profile));

    QVERIFY(load_profile() == profile);
    QVERIFY(lines_starting(QStringLiteral("[Config]")).isEmpty());
}

void FaultsTest::missing_script_tool_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QStringLiteral("osascript") << QByteArray();
    QTest::newRow("not executable") << QStringLiteral("osascript") << QByteArray("#!/bin/sh\nexit 0\n");
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray();
}

void FaultsTest::missing_script_tool()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(tool);
    if (!content.isEmpty())
        QVERIFY(write_file(path, content, QFile::ReadOwner | QFile::WriteOwner));
    if (tool == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(tool));
    set_script_tool_paths(path, path);

    const ScriptResult run = run_applescript(QStringLiteral("beep"));
    QVERIFY(!run.success);
    QVERIFY2(run.text.startsWith(QLatin1String("Error: cannot start ")), qPrintable(run.text));
    QCOMPARE(lines_starting(QStringLiteral("[AppleScript] FAILED: cannot start ")).size(), 1);

    const ScriptResult check = validate_applescript(QStringLiteral("beep"));
    QVERIFY(!check.success);
    QVERIFY(!check.text.isEmpty());

    run_applescript_async(QStringLiteral("beep"));
    QTRY_COMPARE_WITH_TIMEOUT(lines_starting(QStringLiteral("[AppleScript] Async result: FAILED - Error: cannot start ")).size(),
                              1, 10000);
}

void FaultsTest::never_ending_script_is_killed_with_what_it_started()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tool = write_tool(dir, QStringLiteral("osascript"),
                                    "echo $$ > \"" + QFile::encodeName(dir.filePath(QStringLiteral("child"))) + "\"\n"
                                    "sleep 1000 &\n"
                                    "echo $! > \"" + QFile::encodeName(dir.filePath(QStringLiteral("grandchild"))) + "\"\n"
                                    "wait\n");
    QVERIFY(!tool.isEmpty());
    set_script_tool_paths(tool, tool);
    // Long enough for the shell to write both numbers on a busy machine.
    set_script_time_limits(2s, 2s);

    const ScriptResult run = run_applescript(QStringLiteral("repeat\nend repeat"));
    QVERIFY(!run.success);
    QCOMPARE(run.text, QStringLiteral("Error: Script timed out (10s limit)"));
    QCOMPARE(lines_starting(QStringLiteral("[AppleScript] FAILED: Script timed out (10s limit)")).size(), 1);

    const pid_t child = read_file(dir.filePath(QStringLiteral("child"))).trimmed().toInt();
    const pid_t grandchild = read_file(dir.filePath(QStringLiteral("grandchild"))).trimmed().toInt();
    QVERIFY(child > 0 && grandchild > 0);
    QTRY_VERIFY_WITH_TIMEOUT(process_ended(child) && process_ended(grandchild), 10000);
}

// A script may start something that keeps running on its own; the run ends with the
// script, not with what it left behind holding its output.
void FaultsTest::background_process_left_by_a_script_does_not_hold_the_run()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pid_file = dir.filePath(QStringLiteral("background"));
    const QString tool = write_tool(dir, QStringLiteral("osascript"),
                                    "sleep 1000 &\necho $! > \"" + QFile::encodeName(pid_file) + "\"\necho started\n");
    QVERIFY(!tool.isEmpty());
    set_script_tool_paths(tool, tool);
    set_script_time_limits(20s, 20s);

    const auto started = std::chrono::steady_clock::now();
    const ScriptResult run = run_applescript(QStringLiteral("do shell script \"sleep 1000 &\""));
    const auto took = std::chrono::steady_clock::now() - started;
    const pid_t background = read_file(pid_file).trimmed().toInt();
    if (background > 0)
        ::kill(background, SIGKILL);

    QVERIFY(run.success);
    QCOMPARE(run.text, QStringLiteral("started"));
    QVERIFY2(took < 10s, "the run waited for the process its script left running");
}

// 200 Note On triggers and 200 fader values within one second, on scripts that take 5 s:
// the Note On mapping runs side by side up to its bound and every trigger beyond it is
// skipped with a line, the fader runs one value at a time and ends on the last one, and
// every thread started for them ends.
void FaultsTest::burst_of_triggers_on_a_slow_script()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("log"));
    const QByteArray quoted_log = "\"" + QFile::encodeName(log) + "\"";
    const QString tool = write_tool(dir, QStringLiteral("osascript"),
                                    "first=$(printf '%s\\n' \"$2\" | head -n 1)\n"
                                    "echo \"start $first\" >> " + quoted_log + "\n"
                                    "sleep 5\n"
                                    "echo \"end $first\" >> " + quoted_log + "\n");
    QVERIFY(!tool.isEmpty());
    set_script_tool_paths(tool, tool);
    set_script_time_limits(60s, 60s);
    const int threads_before = thread_count();

    constexpr int TRIGGERS = 200;
    {
        TriggerDispatch dispatch;
        dispatch.mappings.push_back(make_mapping(Json{{"type", "NOTE ON"}, {"trigger", 36}, {"script", "pad"}}));
        dispatch.mappings.push_back(
            make_mapping(Json{{"type", "CC"}, {"trigger", 7}, {"script", "fader"}, {"pass_value", true}}));
        dispatch.mappings_changed();
        for (int n = 0; n < TRIGGERS; ++n) {
            const QString now = QStringLiteral("12:00:00");
            dispatch.handle_midi_input(0x90, 36, 100, now, QStringLiteral("Pad"));
            dispatch.handle_midi_input(0xB0, 7, n * 127 / (TRIGGERS - 1), now, QStringLiteral("Fader"));
            std::this_thread::sleep_for(5ms);
        }
        QCOMPARE(lines_starting(QStringLiteral("[AppleScript] Async trigger: pad...")).size(), MAX_RUNS_PER_MAPPING);
        QCOMPARE(lines_starting(QStringLiteral("[AppleScript] Trigger skipped: 16 runs of this mapping are still going: pad..."))
                     .size(),
                 TRIGGERS - MAX_RUNS_PER_MAPPING);
        // Leaving the scope waits for the fader's runs.
    }

    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(read_file(log)).count(QStringLiteral("end pad")), MAX_RUNS_PER_MAPPING,
                              60000);
    QStringList fader;
    for (const QString &line : QString::fromUtf8(read_file(log)).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("midi_value")))
            fader << line;
    }
    // One run with the value that was newest when the worker began, then one with the last.
    QCOMPARE(fader.size(), 4);
    QVERIFY(fader[0].startsWith(QLatin1String("start ")));
    QCOMPARE(fader[1], QStringLiteral("end ") + fader[0].mid(6));
    QCOMPARE(fader.mid(2), (QStringList{QStringLiteral("start set midi_value to 127"),
                                        QStringLiteral("end set midi_value to 127")}));
    QVERIFY(lines_starting(QStringLiteral("[AppleScript] FAILED")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(thread_count() <= threads_before, 20000);
}

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
