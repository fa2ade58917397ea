// The program as a desktop application: start at login, its command line, and where an
// installed copy finds its tools and assets.
#include "app/app_controller.h"
#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/native_tray_helper.h"
#include "app/resource_path.h"
#include "app/start_at_login_action.h"
#include "platform/application_id.h"
#include "platform/linux/script_tools_layout.h"
#include "platform/login_item.h"
#include "support/fake_midi_system.h"
#include "support/line_catcher.h"
#include "support/test_controller.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

// Relative to the config home, so each test joins it to its own temporary folder. The id is
// spelled out as a literal here, and application_id_names_the_packaging_files compares it with
// APPLICATION_ID so the two cannot drift apart.
const QString AUTOSTART_FILE = QStringLiteral("autostart/io.github.korvane.Korvane.desktop");

// Points XDG_CONFIG_HOME somewhere for the life of the object; a null value unsets it.
class ScopedConfigHome {
public:
    // The old value and whether it was set are both captured in the initialisers, before the body
    // changes the variable. The separate flag is needed because unset and set-but-empty must be
    // restored differently.
    explicit ScopedConfigHome(const QByteArray &value) : old_(qgetenv("XDG_CONFIG_HOME")), had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        // Tests for null, not empty: QByteArray("") still sets the variable, to an empty string,
        // while QByteArray() removes it. The "unset" and "empty" rows below depend on that
        // difference.
        if (value.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", value);
    }
    ~ScopedConfigHome()
    {
        if (had_)
            qputenv("XDG_CONFIG_HOME", old_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // A copy would restore the variable a second time, possibly after another object had changed
    // it.
    ScopedConfigHome(const ScopedConfigHome &) = delete;
    ScopedConfigHome &operator=(const ScopedConfigHome &) = delete;

private:
    QByteArray old_;
    bool had_;
};

// A file that cannot be opened reads as empty, so a missing file makes the caller's comparison
// fail instead of needing its own check.
QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders and leaves an empty file, truncating one that is already there.
// If the folders cannot be made, the open fails and the result is false, so callers wrap it in
// QVERIFY.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Builds an argument vector like main's, with "korvane" in the program-name slot, so a test lists
// only the real arguments. There is no closing null pointer, so the reader has to go by the count.
CommandLine parse(const QStringList &arguments)
{
    std::vector<QByteArray> bytes{QByteArray("korvane")};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toUtf8());
    // These pointers refer to text owned by bytes, which is therefore filled completely first and
    // stays alive through the call.
    std::vector<const char *> argv;
    for (const QByteArray &b : bytes)
        argv.push_back(b.constData());
    return read_command_line(static_cast<int>(argv.size()), argv.data());
}

// Returns what follows the first "Exec=", 5 being the length of that key with its equals sign.
// With no such line the result is empty, which matches none of the expected values.
QByteArray exec_line(const QByteArray &contents)
{
    for (const QByteArray &line : contents.split('\n')) {
        if (line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the test of the same name. That test then runs once per row.
class TestDesktopApp : public QObject {
    Q_OBJECT

private slots:
    void application_id_names_the_packaging_files()
    {
        const QString id = QLatin1String(APPLICATION_ID);
        QVERIFY(QFile::exists(QStringLiteral(KORVANE_SOURCE_DIR "/packaging/%1.desktop.in").arg(id)));
        QVERIFY(QFile::exists(QStringLiteral(KORVANE_SOURCE_DIR "/packaging/icons/%1.svg").arg(id)));
        const QByteArray metainfo =
            read_file(QStringLiteral(KORVANE_SOURCE_DIR "/packaging/%1.metainfo.xml").arg(id));
        // A missing metainfo file arrives here as empty text and fails this check.
        QVERIFY(metainfo.contains("<id>" + id.toUtf8() + "</id>"));
        QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">" + id.toUtf8() + ".desktop</launchable>"));
        QCOMPARE(AUTOSTART_FILE, QStringLiteral("autostart/%1.desktop").arg(id));
    }

    void login_item_lives_in_the_config_home_data()
    {
        QTest::addColumn<QByteArray>("config_home");
        QTest::addColumn<QString>("expected_below_home");
        QTest::newRow("unset") << QByteArray() << QStringLiteral(".config/") + AUTOSTART_FILE;
        QTest::newRow("empty") << QByteArray("") << QStringLiteral(".config/") + AUTOSTART_FILE;
        QTest::newRow("relative, which the rules ignore")
            << QByteArray("relative/config") << QStringLiteral(".config/") + AUTOSTART_FILE;
        // The temporary home does not exist yet when the rows are built, so <home> is a
        // placeholder that the test replaces with the real path.
        QTest::newRow("absolute") << QByteArray("<home>/elsewhere") << QStringLiteral("elsewhere/") + AUTOSTART_FILE;
    }

    void login_item_lives_in_the_config_home()
    {
        QFETCH(QByteArray, config_home);
        QFETCH(QString, expected_below_home);
        const TempHome home;
        // A null value is passed through as it is, so that ScopedConfigHome unsets the variable.
        // For the absolute row, a home of /tmp/h gives /tmp/h/elsewhere, and the expected file is
        // /tmp/h/elsewhere/autostart/ plus the entry's name.
        const ScopedConfigHome config(config_home.isNull() ? config_home
                                                           : config_home.replace("<home>", home.path().toUtf8()));
        QCOMPARE(login_item_path(), home.file(expected_below_home));
    }

    // The toggle writes exactly one file, whole, and removes exactly that file.
    void toggle_writes_and_removes_the_autostart_entry()
    {
        QTemporaryDir config_home;
        const ScopedConfigHome config(config_home.path().toUtf8());
        const QString path = config_home.filePath(AUTOSTART_FILE);
        // A neighbouring entry, there to show that neither turning the item on nor turning it off
        // disturbs other programs' files.
        QVERIFY(touch(config_home.filePath(QStringLiteral("autostart/other-program.desktop"))));

        QVERIFY(!login_item_enabled());
        QVERIFY(set_login_item_enabled(true));
        QVERIFY(login_item_enabled());
        const QByteArray contents = read_file(path);
        QCOMPARE(contents, login_item_contents(QCoreApplication::applicationFilePath()));
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // caught. entryList sorts by name by default, which fixes the order of the two expected
        // names.
        QCOMPARE(QDir(config_home.filePath(QStringLiteral("autostart"))).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("io.github.korvane.Korvane.desktop"),
                              QStringLiteral("other-program.desktop")}));
        QVERIFY(contents.startsWith("[Desktop Entry]\n"));
        QVERIFY(contents.contains("\nType=Application\n"));
        QVERIFY(contents.contains("\nIcon=io.github.korvane.Korvane\n"));
        // The path is compared unquoted, so this holds only while the test program's own path has
        // no character that needs quoting; the quoted forms are covered by
        // exec_key_quotes_the_program_path.
        QCOMPARE(exec_line(contents), QCoreApplication::applicationFilePath().toUtf8() + " --background");
        QProcess validate;
        // Merging the channels puts warnings and errors in one text, whichever stream the
        // validator uses.
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("desktop-file-validate"), {path});
        // waitForFinished also returns false when the program could not be started, hence the
        // message naming the package to install.
        QVERIFY2(validate.waitForFinished(20000), "desktop-file-validate (desktop-file-utils) is needed");
        const QByteArray complaints = validate.readAll();
        // Output fails the test even with exit code 0, so mere warnings about the entry are not
        // let through.
        QVERIFY2(validate.exitCode() == 0 && complaints.isEmpty(), complaints.constData());

        // Turning it on twice leaves one file with the same text.
        QVERIFY(set_login_item_enabled(true));
        QCOMPARE(read_file(path), contents);

        QVERIFY(set_login_item_enabled(false));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!login_item_enabled());
        QVERIFY(QFile::exists(config_home.filePath(QStringLiteral("autostart/other-program.desktop"))));
        // Off when already off is no failure.
        QVERIFY(set_login_item_enabled(false));
    }

    // A program path that the Exec key must quote or escape still starts that program.
    void exec_key_quotes_the_program_path_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/korvane") << QByteArray("/usr/bin/korvane --background");
        QTest::newRow("space") << QStringLiteral("/opt/My Apps/korvane")
                               << QByteArray("\"/opt/My Apps/korvane\" --background");
        // Two layers of escaping apply. Quoting puts a backslash before $, " and `, then the
        // string value of the key doubles each backslash. So $ is stored in the file as \\$, which
        // this C++ literal has to write with four backslashes.
        QTest::newRow("dollar, quote, backquote")
            << QStringLiteral("/opt/a$b\"c`d/korvane") << QByteArray("\"/opt/a\\\\$b\\\\\"c\\\\`d/korvane\" --background");
        // One backslash becomes two through quoting and four through the string escaping, so the
        // file holds four and the literal shows eight.
        QTest::newRow("backslash") << QStringLiteral("/opt/a\\b/korvane")
                                   << QByteArray("\"/opt/a\\\\\\\\b/korvane\" --background");
        // A percent sign introduces a field code in an Exec key, so a literal one is doubled. It
        // does not by itself cause the path to be quoted.
        QTest::newRow("percent") << QStringLiteral("/opt/100%/korvane") << QByteArray("/opt/100%%/korvane --background");
        // The path is stored as UTF-8: ë is the two bytes C3 AB, with no quoting or escaping.
        QTest::newRow("non-ASCII") << QStringLiteral("/home/zoë/korvane")
                                   << QByteArray("/home/zo\xc3\xab/korvane --background");
    }

    void exec_key_quotes_the_program_path()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, exec);
        QCOMPARE(exec_line(login_item_contents(program)), exec);
    }

    // A failure prints one tagged line and the check mark keeps telling the truth.
    void failures_leave_the_check_mark_truthful()
    {
        QTemporaryDir config_home;
        const ScopedConfigHome config(config_home.path().toUtf8());
        const LineCatcher lines;
        StartAtLoginAction action;

        // A file where the folder should be: nothing can be written.
        QVERIFY(touch(config_home.filePath(QStringLiteral("autostart"))));
        // Triggering a checkable action flips its mark to on at once, so the unchecked state below
        // shows that the failed write put it back.
        action.trigger();
        QVERIFY(!action.isChecked());
        QCOMPARE(lines.starting_with(QStringLiteral("[Controller] Could not turn on Start at Login: ")).size(), 1);
        // The blocking file has to go before the next step, which needs autostart to be a folder.
        QVERIFY(QFile::remove(config_home.filePath(QStringLiteral("autostart"))));

        // A folder with something in it where the entry should be: it cannot be removed.
        QVERIFY(touch(config_home.filePath(AUTOSTART_FILE + QStringLiteral("/inside"))));
        // The obstacle was made behind the action's back, so the mark must be read from disk again
        // before the trigger can count as turning the item off.
        action.refresh();
        QVERIFY(action.isChecked());
        action.trigger();
        QVERIFY(action.isChecked());
        QCOMPARE(lines.starting_with(QStringLiteral("[Controller] Could not turn off Start at Login: ")).size(), 1);
    }

    // Both menus carry the entry just above Quit, and each shows the file's state as it
    // opens, whoever changed it.
    void menus_show_the_state_on_disk()
    {
        const TempHome home;
        QTemporaryDir config_home;
        const ScopedConfigHome config(config_home.path().toUtf8());
        const auto controller = make_test_controller(std::make_shared<FakeMidiSystem>());
        StartAtLoginAction *action = controller->start_at_login_action;
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Start at Login"));
        QVERIFY(action->isCheckable());

        QMenu *tray_menu = controller->tray_helper->menu;
        const QList<QAction *> tray_items = tray_menu->actions();
        // Index plus one pins the two items as direct neighbours; a separator or another entry
        // between them would fail.
        QCOMPARE(tray_items.indexOf(action) + 1, tray_items.indexOf(controller->tray_helper->quit_item));
        const QList<QAction *> app_items = controller->app_menu->actions();
        QCOMPARE(app_items.indexOf(action) + 1, app_items.indexOf(controller->quit_action));

        // The file is created and deleted directly, not through the action, so only a fresh look
        // at the disk on aboutToShow can move the mark. Emitting the signal by hand avoids opening
        // a menu. An empty file already counts as on.
        for (QMenu *menu : {tray_menu, controller->app_menu}) {
            QVERIFY(touch(config_home.filePath(AUTOSTART_FILE)));
            emit menu->aboutToShow();
            QVERIFY(action->isChecked());
            QVERIFY(QFile::remove(config_home.filePath(AUTOSTART_FILE)));
            emit menu->aboutToShow();
            QVERIFY(!action->isChecked());
        }

        // The loop ends with the file gone and the mark off, so this first trigger turns the item
        // on and the second turns it off.
        action->trigger();
        QVERIFY(action->isChecked());
        QCOMPARE(read_file(config_home.filePath(AUTOSTART_FILE)),
                 login_item_contents(QCoreApplication::applicationFilePath()));
        action->trigger();
        QVERIFY(!action->isChecked());
        QVERIFY(!QFile::exists(config_home.filePath(AUTOSTART_FILE)));
    }

    // Run from the build tree, with no icon theme holding it, the windows still carry the icon.
    void windows_carry_the_installed_icon()
    {
        const QIcon icon = application_icon();
        QVERIFY(!icon.isNull());
        const QImage drawn = icon.pixmap(64, 64).toImage();
        // QIcon may return a pixmap smaller than the one asked for, so the size is checked before
        // the pixels are counted.
        QCOMPARE(drawn.size(), QSize(64, 64));
        int painted = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                painted += drawn.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        }
        // An icon can be non-null and still draw nothing. More than 1024 of the 4096 pixels must
        // have some opacity, which rules out a blank or nearly blank image.
        QVERIFY(painted > 64 * 64 / 4);
    }

    void command_line_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("printed");
        QTest::newRow("nothing") << QStringList{} << false << QString();
        QTest::newRow("background") << QStringList{"--background"} << true << QString();
        // Toolkit options and their separate values are skipped without ending the scan, so
        // --background after them still counts.
        QTest::newRow("toolkit options pass") << QStringList{"-platform", "offscreen", "--background", "-style=Fusion"}
                                              << true << QString();
        QTest::newRow("toolkit option with its value after =") << QStringList{"--platform=offscreen", "-reverse"}
                                                               << false << QString();
        QTest::newRow("words that are no options pass") << QStringList{"file", "-"} << false << QString();
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << false
            << QStringLiteral("korvane: unknown option --frobnicate\n\n") + help_text();
        // Fusion is passed over as the value of -style, and the scan goes on to reject -x.
        QTest::newRow("unknown option after a toolkit value")
            << QStringList{"-style", "Fusion", "-x"} << false
            << QStringLiteral("korvane: unknown option -x\n\n") + help_text();
        QTest::newRow("version") << QStringList{"--version"} << false << QStringLiteral("korvane " KORVANE_VERSION);
        // A --background seen before --help stays recorded, even though the help text is what gets
        // printed.
        QTest::newRow("help") << QStringList{"--background", "--help"} << true << help_text();
        QTest::newRow("short help") << QStringList{"-h"} << false << help_text();
        QTest::newRow("first one wins") << QStringList{"--version", "--help"} << false
                                        << QStringLiteral("korvane " KORVANE_VERSION);
    }

    void command_line()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, background);
        QFETCH(QString, printed);
        const CommandLine options = parse(arguments);
        QCOMPARE(options.background, background);
        QCOMPARE(options.print_and_exit, printed);
        // The expected status is derived from the text: 2 for an unknown option, and 0 for
        // everything else, including version and help.
        QCOMPARE(options.exit_status, printed.startsWith(QStringLiteral("korvane: unknown")) ? 2 : 0);
    }

    // The real program answers --version and --help without a display or a bus.
    void version_and_help_need_no_display_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("--version") << QStringLiteral("--version") << QByteArray("korvane " KORVANE_VERSION "\n");
        // The text from help_text has no final newline; the program adds one when it prints.
        QTest::newRow("--help") << QStringLiteral("--help") << (help_text() + u'\n').toUtf8();
    }

    void version_and_help_need_no_display()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, expected);
        QProcess korvane;
        // A newly made QProcessEnvironment is empty, so with only PATH added the child inherits no
        // display or session bus variables from the test run.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        korvane.setProcessEnvironment(environment);
        korvane.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), {option});
        QVERIFY(korvane.waitForFinished(20000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(korvane.exitStatus(), QProcess::NormalExit);
        QCOMPARE(korvane.exitCode(), 0);
        QCOMPARE(korvane.readAllStandardOutput(), expected);
        QCOMPARE(korvane.readAllStandardError(), QByteArray());
    }

    // Beside the program in a build tree; in <prefix>/libexec/korvane once installed.
    void script_tools_are_found_in_either_layout()
    {
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        // Neither copy exists yet, so the answer is the path beside the program, returned without
        // a file being there.
        QCOMPARE(script_tool_path_for(bin, QStringLiteral("osascript")), bin + QStringLiteral("/osascript"));

        const QString installed = root.filePath(QStringLiteral("libexec/korvane/osascript"));
        QVERIFY(touch(installed));
        // With only the installed copy present, the lookup goes from bin to its sibling
        // libexec/korvane.
        QCOMPARE(script_tool_path_for(bin, QStringLiteral("osascript")), installed);

        // With both copies present, the one beside the program wins, so a build tree uses its own
        // tools.
        QVERIFY(touch(bin + QStringLiteral("/osascript")));
        QCOMPARE(script_tool_path_for(bin, QStringLiteral("osascript")), bin + QStringLiteral("/osascript"));
    }

    void assets_are_found_in_either_layout()
    {
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("bin"));
        const QString logo = QStringLiteral("assets/Logo_Grey.svg");
        // Nothing has been created, not even bin, so this is the fallback: the assets folder next
        // to bin, as a plain path.
        QCOMPARE(resource_path_for(bin, logo), root.filePath(logo));
        QVERIFY(touch(root.filePath(QStringLiteral("share/korvane/") + logo)));
        // Once the file exists under share/korvane, that path replaces the fallback.
        QCOMPARE(resource_path_for(bin, logo), root.filePath(QStringLiteral("share/korvane/") + logo));
    }
};

// With Qt Widgets in the build, this macro creates a QApplication, which the menus and the icon
// pixmap need. The moc file is included afterwards because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestDesktopApp)
#include "tst_desktop_app.moc"
