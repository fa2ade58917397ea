// The real program on a real desktop (Xvfb, openbox, trayer as the tray host), quit
// every way a user or a session can, from every state it can be in. Each row starts
// a fresh copy with a home and a runtime folder of its own.
#include "support/desktop_session.h"
#include "support/jack_server.h"
#include "support/test_support.h"
#include "support/virtual_midi_device.h"
#include "support/service_check.h"
#include "utils/config.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Generous: the machine is loaded. The figures themselves are printed and kept in
// bench/README.md.
constexpr int QUIT_LIMIT_MS = 10000;
// An upper bound, not a pause: the waits that use it return as soon as their condition holds.
constexpr int START_LIMIT_MS = 30000;

// A JACK server name nobody runs: MIDI stays down, which changes nothing here.
const QString NO_MIDI = QStringLiteral("korvane-no-such-server");

// Written into every test script, so that a process with the script on its command line can be
// found by this word. It has to be unlike anything else running, or a stranger would count as a
// leftover.
const QString MARKER = QStringLiteral("korvane-quit-test-marker");

// Lies in the row's own temporary home, so each row counts from zero.
QString started_file(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("started.txt"));
}

// A script that notes its start in a file, then runs on: `delay 12` or for ever.
QString noting_script(const QTemporaryDir &home, const QString &rest)
{
    // All three values are filled in by one arg() call, so a percent sign in the path is not taken
    // for another placeholder. With `delay 12` the script has two lines: the echo that appends the
    // marker to the file, then the delay.
    return QStringLiteral("do shell script \"echo %1 >> '%2'\"\n%3").arg(MARKER, started_file(home), rest);
}

// Each start appends one line, so the number of newlines is the number of scripts started. A
// missing file means that none has started yet.
int started_count(const QTemporaryDir &home)
{
    QFile file(started_file(home));
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}

// `pgrep -f` compares whole command lines and leaves itself out, so the marker among its own
// arguments does not count. It prints one process id per match, and empty output means that
// nothing is left.
bool marker_processes_left()
{
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), MARKER});
    pgrep.waitForFinished();
    return !pgrep.readAllStandardOutput().trimmed().isEmpty();
}

void write_json(const QString &path, const Json &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(content.dump(4)));
}

// A file that cannot be opened reads as an empty object. Broken text gives a discarded value
// instead of an exception.
Json read_json(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    return Json::parse(file.readAll().toStdString(), nullptr, false);
}

} // namespace

// The quit table and the tray test share one desktop. The tests that end the X server or start
// several copies make a session of their own, so they cannot disturb the others.
class TestQuitDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { desktop_.reset(); }
    void baseline_process_end();
    void quits_data();
    void quits();
    void tray_click_opens_the_menu_not_the_window();
    void lost_display_keeps_the_editors();
    void second_copy_with_and_without_a_bus_data();
    void second_copy_with_and_without_a_bus();

private:
    // The program, started on `desktop` with `home` and its own runtime folder.
    struct Korvane {
        // Also runs when a failed check leaves a test early, so that no copy of the program
        // outlives its test.
        ~Korvane()
        {
            // More than a shortcut: without a running process the id is 0, and kill() with 0 would
            // signal the test's own process group.
            if (process.state() == QProcess::NotRunning)
                return;
            ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
            process.kill();
            // Waits until the process is really gone, since the temporary folders it uses are
            // removed soon afterwards.
            process.waitForFinished();
        }
        QProcess process;
        QByteArray output;
        // readAll() hands out each byte once, so the pieces are collected here, and callers see
        // everything printed since the start.
        QByteArray read()
        {
            output += process.readAll();
            return output;
        }
        // Searches the collected output, so a line that came before the call is found at once, and
        // so is one that arrived in two pieces.
        bool wait_for_line(const QByteArray &line, int timeout_ms = START_LIMIT_MS)
        {
            const QDeadlineTimer deadline(timeout_ms);
            // Waits in short steps of 100 ms, so that the deadline is looked at even if the
            // program prints nothing.
            while (!read().contains(line) && !deadline.hasExpired())
                process.waitForReadyRead(100);
            return output.contains(line);
        }
    };
    std::unique_ptr<Korvane> start(const DesktopSession &desktop, const QTemporaryDir &home,
                                   const QTemporaryDir &runtime, const QString &jack_name);
    // `title` is a regular expression over window titles.
    bool wait_for_window(const DesktopSession &desktop, const QString &title, int timeout_ms = START_LIMIT_MS);
    QString window_of(const DesktopSession &desktop, const QString &title);
    void quit_by(const QString &path, const DesktopSession &desktop, qint64 pid);
    void open_tray_menu(const DesktopSession &desktop);

    // One desktop with a tray host for the whole table.
    std::unique_ptr<DesktopSession> desktop_;
};

void TestQuitDesktop::initTestCase()
{
    // Each tool is looked for first, so a missing one is reported by its name and not as a desktop
    // that failed to start.
    for (const char *tool : {"Xvfb", "openbox", "trayer", "xdotool", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("%1 is not installed (scripts/install-deps.sh)").arg(QLatin1String(tool)));
    }
    desktop_ = std::make_unique<DesktopSession>(true);
    if (!desktop_->ok())
        SERVICE_UNAVAILABLE(desktop_->error());
}

// Returns as soon as the process exists, which is long before it has a window or MIDI. Callers
// wait for the window or output line that their state needs.
std::unique_ptr<TestQuitDesktop::Korvane> TestQuitDesktop::start(const DesktopSession &desktop,
                                                                 const QTemporaryDir &home,
                                                                 const QTemporaryDir &runtime,
                                                                 const QString &jack_name)
{
    auto korvane = std::make_unique<Korvane>();
    // Starts from the session's environment, so the program opens on that desktop, and then
    // replaces the home and runtime folder. Copies with different folders do not see each other's
    // profile, drafts or runtime files.
    QProcessEnvironment environment = desktop.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Chooses between the row's own JACK server and a name that no server answers to.
    environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"), jack_name);
    korvane->process.setProcessEnvironment(environment);
    // Errors and normal output end up in one stream, so one search covers both, and a failure
    // message shows them in order.
    korvane->process.setProcessChannelMode(QProcess::MergedChannels);
    // KORVANE_BIN_DIR has to be a string literal supplied by the build, as it is joined to the
    // program name at compile time.
    korvane->process.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {});
    korvane->process.waitForStarted(START_LIMIT_MS);
    return korvane;
}

// Returns the id of the first match, or an empty string if there is none. Hidden windows are left
// out, so an empty result also means "closed to the tray". Titles are given as "^Korvane$" to keep
// out longer titles that merely contain the word.
QString TestQuitDesktop::window_of(const DesktopSession &desktop, const QString &title)
{
    return desktop
        .x_tool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 title})
        .section(QLatin1Char('\n'), 0, 0);
}

bool TestQuitDesktop::wait_for_window(const DesktopSession &desktop, const QString &title, int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    // Every look starts an xdotool process, hence the pause between them.
    while (!deadline.hasExpired()) {
        if (!window_of(desktop, title).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Signals go to the process, keys to whatever has the focus, so quits() activates the main window
// or opens the tray menu first. In the freshly opened menu, Up wraps round to the last entry, Quit
// Korvane, and Return picks it. A name that is not listed here does nothing, and the row would
// then run into its time limit.
void TestQuitDesktop::quit_by(const QString &path, const DesktopSession &desktop, qint64 pid)
{
    if (path == "SIGTERM")
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    else if (path == "SIGINT")
        ::kill(static_cast<pid_t>(pid), SIGINT);
    else if (path == "SIGHUP")
        ::kill(static_cast<pid_t>(pid), SIGHUP);
    else if (path == "Ctrl+Q")
        desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
    else if (path == "tray Quit")
        desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
}

void TestQuitDesktop::open_tray_menu(const DesktopSession &desktop)
{
    // The icon's own window sits inside trayer's panel; a left click opens the menu,
    // whose last entry is Quit Korvane.
    const QString windows = desktop.x_tool(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("korvane")});
    QString icon;
    // The icon and the main window share one window class, so the icon is told apart by its size
    // of 22 by 22. If several windows fit, the last one is taken.
    for (const QString &window : windows.split(QLatin1Char('\n'))) {
        if (desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window})
                .contains(QStringLiteral("Geometry: 22x22")))
            icon = window;
    }
    QVERIFY2(!icon.isEmpty(), "the tray icon is not in the tray");
    // Taken from the list made before the click. With the main window and the icon showing it has
    // 2 entries, and the wait below ends once a third, the menu, appears. Without that wait the
    // next keys could arrive before the menu is open.
    const QStringList before = windows.split(QLatin1Char('\n'));
    desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), icon,
                                               QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("click"),
                                               QStringLiteral("1")});
    // The menu is one more window of the program's; the main window stays as it was.
    QTRY_VERIFY_WITH_TIMEOUT(desktop
                                 .x_tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                     QStringLiteral("--class"), QStringLiteral("korvane")})
                                 .split(QLatin1Char('\n'))
                                 .size()
                                 > before.size(),
                             START_LIMIT_MS);
}

// What the measuring itself costs: a process that does nothing on a signal but end.
void TestQuitDesktop::baseline_process_end()
{
    // `sleep` does no work of its own on SIGTERM, so the time measured is that of the signal and
    // of QProcess noticing the end. The figure is only printed, for comparison with the quit
    // times.
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(sleeper.waitForStarted());
    QElapsedTimer ending;
    // Started before the signal is sent, so that its delivery is part of the figure.
    ending.start();
    ::kill(static_cast<pid_t>(sleeper.processId()), SIGTERM);
    QVERIFY(sleeper.waitForFinished(QUIT_LIMIT_MS));
    qInfo("baseline: sleep ended on SIGTERM in %lld ms", ending.elapsed());
}

void TestQuitDesktop::quits_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("path");

    const QStringList every_path{"SIGTERM", "SIGINT", "SIGHUP", "Ctrl+Q", "tray Quit"};
    // For the start-up state, where quits() does not wait for a window, so there is nothing yet to
    // send a key or a click to.
    const QStringList signals_only{"SIGTERM", "SIGINT", "SIGHUP"};
    const QList<QPair<QString, QStringList>> states{
        {"idle", every_path},
        {"start-up without MIDI", signals_only},
        {"CC script running with values queued", every_path},
        {"endless script running", every_path},
        {"editor open", every_path},
        {"JACK stopped", every_path},
    };
    // Gives 28 rows: five states with five paths each, and the start-up state with three. A row is
    // named like "idle, SIGTERM".
    for (const auto &[state, paths] : states)
        for (const QString &path : paths)
            QTest::addRow("%s, %s", qPrintable(state), qPrintable(path)) << state << path;
}

// Brings the program into `state`, ends it by `path`, and then checks how long that took, how it
// exited and what it left behind.
void TestQuitDesktop::quits()
{
    QFETCH(QString, state);
    QFETCH(QString, path);

    const DesktopSession &desktop = *desktop_;
    // The server and the folders are declared before the program, so if a check returns early, the
    // program is ended first, while they still exist.
    JackServer jack;
    const bool needs_midi = state != "start-up without MIDI";
    if (needs_midi && jack.start() != JackServer::Started)
        SERVICE_UNAVAILABLE(QStringLiteral("no JACK server: ") + jack.error());
    QTemporaryDir home;
    QTemporaryDir runtime;

    // The delay of 12 seconds is longer than the 10 seconds allowed for quitting, so a quit that
    // waited for a script just started would miss the limit.
    Json cc = Json{{"name", "Fader"}, {"type", "CC"}, {"trigger", 7}, {"pass_value", true}, {"cc_min", 0}, {"cc_max", 127},
                   {"script", noting_script(home, QStringLiteral("delay 12")).toStdString()}};
    // Does not end by itself, so it can only disappear if the program ends it.
    Json endless = Json{{"name", "Endless"}, {"type", "NOTE ON"}, {"trigger", 36},
                        {"script", noting_script(home, QStringLiteral("repeat\nend repeat")).toStdString()}};
    // Both mappings are present in every row; the messages sent later decide which script runs.
    write_json(home.filePath(QStringLiteral(".midi_app_profile.json")), Json{{"mappings", Json::array({cc, endless})}});
    // The editor is brought up through a kept draft, which the program offers at its start, so the
    // test does not have to find and click its way to one.
    if (state == "editor open")
        write_json(home.filePath(QStringLiteral(".midi_app_profile.drafts.json")),
                   Json{{"drafts", Json::array({Json{{"record", Json{{"name", "Typed"}, {"type", "NOTE ON"},
                                                                     {"trigger", 40}, {"script", "beep"}}},
                                                     {"trigger_text", "40"}, {"original", nullptr}}})}});

    auto korvane = start(desktop, home, runtime, needs_midi ? jack.name() : NO_MIDI);
    std::unique_ptr<VirtualMidiDevice> device;
    if (state == "start-up without MIDI") {
        // Waits for the first health check only, so that the signal arrives while MIDI is still
        // being brought up.
        QVERIFY(korvane->wait_for_line("[MIDI] CoreMIDI health check (attempt 1/5)..."));
    } else {
        QVERIFY2(korvane->wait_for_line("[MIDI] CoreMIDI initialized successfully."), korvane->output.constData());
        QVERIFY(wait_for_window(desktop, QStringLiteral("^Korvane$")));
    }
    if (state == "editor open") {
        QVERIFY(wait_for_window(desktop, QStringLiteral("^Unsaved Mappings Found$")));
        // Return presses the question's default button. The editor window awaited next shows that
        // this was Reopen.
        desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(wait_for_window(desktop, QStringLiteral("^Edit Mapping")));
    }
    // The stopped-server state needs a device too: it is connected first, so there is a live
    // connection when the server freezes.
    if (state == "CC script running with values queued" || state == "endless script running"
        || state == "JACK stopped") {
        device = std::make_unique<VirtualMidiDevice>(QStringLiteral("Korvane Quit Pad"));
        QVERIFY(korvane->wait_for_line("[MIDI] Connected to: "));
    }
    if (state == "CC script running with values queued" || state == "endless script running") {
        // A new connection may take a moment before it delivers: send until a script runs.
        const QDeadlineTimer deadline(START_LIMIT_MS);
        while (started_count(home) == 0 && !deadline.hasExpired()) {
            // Note-on for note 36, the trigger of the endless mapping. The other branch sends
            // controller 7, the trigger of the fader mapping, with the values 1 to 20.
            if (state == "endless script running") {
                device->send({0x90, 36, 100});
            } else {
                for (int value = 1; value <= 20; ++value)
                    device->send({0xB0, 7, static_cast<unsigned char>(value)});
            }
            QTest::qWait(500);
        }
        QVERIFY(started_count(home) > 0);
        // The first script is still in its delay, so these twenty values give the program more to
        // do than it can have finished when the quit comes. The later count of starts shows that
        // none of it is run.
        if (state == "CC script running with values queued")
            for (int value = 21; value <= 40; ++value)
                device->send({0xB0, 7, static_cast<unsigned char>(value)});
    } else if (state == "JACK stopped") {
        ::kill(static_cast<pid_t>(jack.pid()), SIGSTOP);
    }
    // The key goes to the focused window, so the main window is activated first, and --sync waits
    // until it is. With an editor open the focus stays where it is.
    if (path == "Ctrl+Q" && state != "editor open")
        desktop.x_tool(QStringLiteral("xdotool"),
                       {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window_of(desktop, QStringLiteral("^Korvane$"))});

    // Opened before the clock starts, so that finding and clicking the icon does not count as
    // quitting time.
    if (path == "tray Quit")
        open_tray_menu(desktop);

    // Taken right before the quit. A script that starts after this point makes the comparison at
    // the end fail.
    const int started_before_quit = started_count(home);
    QElapsedTimer quitting;
    quitting.start();
    quit_by(path, desktop, korvane->process.processId());
    // SIGHUP is left out because it keeps the drafts and ends the program without a question, so
    // there is no window to wait for.
    if (state == "editor open" && path != "SIGHUP") {
        // Asked first; a second signal cannot wait for the answer.
        QVERIFY2(wait_for_window(desktop, QStringLiteral("^Unsaved Mappings$"), QUIT_LIMIT_MS), korvane->read().constData());
        QVERIFY(korvane->process.state() == QProcess::Running);
        // The time until the question appeared is not part of the quit; the figure counts from the
        // second signal.
        quitting.restart();
        ::kill(static_cast<pid_t>(korvane->process.processId()), SIGTERM);
    }
    const bool ended = korvane->process.waitForFinished(QUIT_LIMIT_MS);
    // Read at once, so neither the pause for the JACK server nor the kill below gets into the
    // figure.
    const qint64 took = quitting.elapsed();
    if (state == "JACK stopped") {
        // Let the server catch up before it is stopped, so it leaves JACK's shared
        // server registry as it found it.
        ::kill(static_cast<pid_t>(jack.pid()), SIGCONT);
        QTest::qWait(2000);
    }
    // A program that did not end is killed first, so that its output is complete for the message
    // of the failed check.
    if (!ended) {
        korvane->process.kill();
        korvane->process.waitForFinished();
    }
    const QByteArray output = korvane->read();
    QVERIFY2(ended, output.constData());
    qInfo("quit took %lld ms", took);

    // MIDI comes up off the GUI thread, so the event loop may already run and quit the
    // program's own way; before it runs, the signal ends the process at once.
    if (state == "start-up without MIDI" && korvane->process.exitStatus() == QProcess::CrashExit)
        return;
    // QProcess reports a death by signal as CrashExit. A normal exit with code 0 therefore shows
    // that the program handled the signal and left through its own shutdown.
    QCOMPARE(korvane->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(korvane->process.exitCode(), 0);
    const qsizetype shutdown_at = output.indexOf("[Controller] Graceful shutdown...");
    QVERIFY2(shutdown_at >= 0, output.constData());
    // No script starts after the shutdown line, and none outlives the program.
    QThread::msleep(500);
    QCOMPARE(started_count(home), started_before_quit);
    // Unlike the count of starts, this may take a moment to come true, as ended script processes
    // need time to disappear.
    QTRY_VERIFY_WITH_TIMEOUT(!marker_processes_left(), 5000);
    // Holds for every path: SIGHUP keeps the draft directly, the others because the second signal
    // cut the question short. The file must again hold the one draft the row began with.
    if (state == "editor open") {
        const Json drafts = read_json(home.filePath(QStringLiteral(".midi_app_profile.drafts.json")));
        QCOMPARE(drafts["drafts"].size(), std::size_t(1));
        QCOMPARE(drafts["drafts"][0]["record"]["name"], Json("Typed"));
    }
}

void TestQuitDesktop::tray_click_opens_the_menu_not_the_window()
{
    const DesktopSession &desktop = *desktop_;
    JackServer jack;
    if (jack.start() != JackServer::Started)
        SERVICE_UNAVAILABLE(QStringLiteral("no JACK server: ") + jack.error());
    QTemporaryDir home;
    QTemporaryDir runtime;
    auto korvane = start(desktop, home, runtime, jack.name());
    QVERIFY(wait_for_window(desktop, QStringLiteral("^Korvane$")));
    // Alt+F4 asks the window manager to close the window. The program has to carry on in the tray,
    // so the window goes while the process stays.
    desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                               window_of(desktop, QStringLiteral("^Korvane$")), QStringLiteral("key"),
                                               QStringLiteral("alt+F4")});
    QTRY_VERIFY_WITH_TIMEOUT(window_of(desktop, QStringLiteral("^Korvane$")).isEmpty(), START_LIMIT_MS);

    open_tray_menu(desktop);
    // Something that should not happen cannot be waited for. A full second gives a window that
    // wrongly opens the time to show itself.
    QThread::msleep(1000);
    QVERIFY(window_of(desktop, QStringLiteral("^Korvane$")).isEmpty());
    // Proves that the window is gone because it was closed to the tray, not because the program
    // ended.
    QCOMPARE(korvane->process.state(), QProcess::Running);
    // Show Main Window is the first entry.
    desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY(wait_for_window(desktop, QStringLiteral("^Korvane$")));
}

void TestQuitDesktop::lost_display_keeps_the_editors()
{
    // A session of its own, since this test ends the X server and would take the shared desktop
    // away from the others.
    auto desktop = std::make_unique<DesktopSession>(false);
    if (!desktop->ok())
        SERVICE_UNAVAILABLE(desktop->error());
    QTemporaryDir home;
    QTemporaryDir runtime;
    const QString drafts_path = home.filePath(QStringLiteral(".midi_app_profile.drafts.json"));
    write_json(drafts_path, Json{{"drafts", Json::array({Json{{"record", Json{{"name", "Typed"}, {"type", "CC"},
                                                                               {"trigger", 9}, {"script", "beep"}}},
                                                              {"trigger_text", "9x"}, {"original", nullptr}}})}});
    auto korvane = start(*desktop, home, runtime, NO_MIDI);
    QVERIFY(wait_for_window(*desktop, QStringLiteral("^Unsaved Mappings Found$")));
    desktop->x_tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(wait_for_window(*desktop, QStringLiteral("^Edit Mapping")));
    // Reopening uses the drafts file up. Waiting for that makes sure that the file read at the end
    // was written after the display was lost.
    QTRY_VERIFY(!QFile::exists(drafts_path));

    desktop->end_x_server();
    // No signal is sent; losing the display alone has to end the program within the limit.
    QVERIFY(korvane->process.waitForFinished(QUIT_LIMIT_MS));
    QFile file(drafts_path);
    QVERIFY2(file.open(QIODevice::ReadOnly), korvane->read().constData());
    // Picks out the read and write bits of group and others, none of which may be set, because
    // drafts hold what the user typed.
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFileDevice::Permissions());
    const Json drafts = Json::parse(file.readAll().toStdString());
    QCOMPARE(drafts["drafts"].size(), std::size_t(1));
    QCOMPARE(drafts["drafts"][0]["record"]["name"], Json("Typed"));
    // The text is not a number, so this shows that the field was kept as typed.
    QCOMPARE(drafts["drafts"][0]["trigger_text"], Json("9x"));
}

void TestQuitDesktop::second_copy_with_and_without_a_bus_data()
{
    QTest::addColumn<bool>("bus");
    QTest::newRow("no session bus") << false;
    QTest::newRow("private session bus") << true;
}

// Starts three copies on the same home and runtime folder. The first keeps running, the second
// makes it show its window and exits with 0, and the third meets a frozen first copy and exits
// with 1. All of this must work with and without a session bus.
void TestQuitDesktop::second_copy_with_and_without_a_bus()
{
    QFETCH(bool, bus);
    DesktopSession desktop(false);
    if (!desktop.ok())
        SERVICE_UNAVAILABLE(desktop.error());
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcess dbus;
    QString address;
    if (bus) {
        // --nofork keeps the daemon a child of this QProcess, so that the kill at the end reaches
        // it. The address it prints is the only way to find this private bus.
        dbus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address")});
        QVERIFY(dbus.waitForReadyRead(START_LIMIT_MS));
        address = QString::fromUtf8(dbus.readLine()).trimmed();
    }
    // Adds to the environment already set on the process, so it has to be called after
    // setProcessEnvironment() and before start().
    const auto with_bus = [&](Korvane &korvane) {
        QProcessEnvironment environment = korvane.process.processEnvironment();
        if (bus)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        korvane.process.setProcessEnvironment(environment);
    };
    QProcess daemons_before;
    // Prints how many processes bear exactly this name. A count is needed because the machine may
    // already run daemons of its own.
    daemons_before.start(QStringLiteral("pgrep"), {QStringLiteral("-c"), QStringLiteral("-x"), QStringLiteral("dbus-daemon")});
    daemons_before.waitForFinished();
    const QByteArray daemon_count = daemons_before.readAll().trimmed();

    // Put together by hand instead of by start(), because the bus address has to be in the
    // environment before the program runs. The same environment is then used for the other two
    // copies.
    auto first = std::make_unique<Korvane>();
    QProcessEnvironment environment = desktop.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"), NO_MIDI);
    first->process.setProcessEnvironment(environment);
    with_bus(*first);
    first->process.setProcessChannelMode(QProcess::MergedChannels);
    first->process.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {});
    QVERIFY(wait_for_window(desktop, QStringLiteral("^Korvane$")));
    const QString window = window_of(desktop, QStringLiteral("^Korvane$"));
    desktop.x_tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                               QStringLiteral("key"), QStringLiteral("alt+F4")});
    // The window has to be gone first, or its being visible later would not prove that the second
    // copy had asked for it.
    QTRY_VERIFY_WITH_TIMEOUT(window_of(desktop, QStringLiteral("^Korvane$")).isEmpty(), START_LIMIT_MS);

    Korvane second;
    second.process.setProcessEnvironment(environment);
    with_bus(second);
    second.process.setProcessChannelMode(QProcess::MergedChannels);
    second.process.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {});
    QVERIFY(second.process.waitForFinished(START_LIMIT_MS));
    QCOMPARE(second.process.exitCode(), 0);
    // The line has to name the first copy's process id, so the second must have found that very
    // process.
    QVERIFY2(second.read().contains(QByteArray("[Controller] Already running (process ")
                                    + QByteArray::number(first->process.processId()) + "): showing its window"),
             second.output.constData());
    // The second copy has already ended, so the window that shows up can only be the first one's.
    QVERIFY(wait_for_window(desktop, QStringLiteral("^Korvane$")));

    // A copy that cannot answer (stopped) still keeps a second one out, and says so.
    ::kill(static_cast<pid_t>(first->process.processId()), SIGSTOP);
    Korvane third;
    third.process.setProcessEnvironment(environment);
    with_bus(third);
    third.process.setProcessChannelMode(QProcess::MergedChannels);
    third.process.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {});
    QVERIFY(third.process.waitForFinished(START_LIMIT_MS));
    ::kill(static_cast<pid_t>(first->process.processId()), SIGCONT);
    // The first copy was allowed to continue before these checks, so a failure here does not leave
    // it frozen. Code 1 tells this case from the second copy's 0, where the request was answered.
    QCOMPARE(third.process.exitCode(), 1);
    QVERIFY2(third.read().contains("but it did not answer; not starting a second copy"), third.output.constData());

    ::kill(static_cast<pid_t>(first->process.processId()), SIGTERM);
    QVERIFY(first->process.waitForFinished(QUIT_LIMIT_MS));
    // The row with a bus ends here. The count of daemons concerns only the row without one, where
    // no copy may have started a bus to reach the others.
    if (bus) {
        dbus.kill();
        dbus.waitForFinished();
        return;
    }
    // No bus of its own was launched along the way.
    QProcess daemons_after;
    daemons_after.start(QStringLiteral("pgrep"), {QStringLiteral("-c"), QStringLiteral("-x"), QStringLiteral("dbus-daemon")});
    daemons_after.waitForFinished();
    // A daemon launched by any of the three copies and still running would make this count higher
    // than the one taken before the first start.
    QCOMPARE(daemons_after.readAll().trimmed(), daemon_count);
}

QTEST_MAIN(TestQuitDesktop)
#include "tst_quit_desktop.moc"
