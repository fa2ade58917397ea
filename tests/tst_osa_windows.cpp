// Scripts that read, move and raise windows, on a real X server with openbox: two small windows
// of known classes, each owned by a process of its own name. What the scripts did is checked
// on the server with the X tools, not through the engine.
#include "osa_commands.h"
#include "support/desktop_session.h"
#include "support/service_check.h"

#include <QFile>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sstream>

// Initial setup opens the two windows once; before each test and each data row, init puts both
// back and records in start_ the frames that the test compares against. Scripts run inside this
// process through run(), while the helpers client, decoration and active_window ask the X server
// by way of xwininfo and xprop, so a wrong answer from the engine cannot confirm itself.
class TestOsaWindows : public QObject {
    Q_OBJECT

    struct Run {
        // Stays -1 only until osascript_main returns its exit status; the failing scripts below
        // are expected to give 1.
        int status = -1;
        QString out;
        QString err;
    };

    // Runs a one-line or multi-line script as "osascript -e" would, but as a function call, so the
    // environment set in initTestCase applies to it directly. The output is trimmed, so its final
    // newline does not matter to comparisons. The error text is kept whole, so comparing it with
    // an empty string demands that nothing at all was printed there.
    static Run run(const QString &script)
    {
        std::ostringstream out;
        std::ostringstream err;
        Run r;
        r.status = osascript_main({"-e", script.toStdString()}, out, err);
        r.out = QString::fromStdString(out.str()).trimmed();
        r.err = QString::fromStdString(err.str());
        return r;
    }

    // The window's own area, where the X server has it.
    QRect client(const QString &window) const
    {
        // One xwininfo call supplies all four numbers, so they describe the same moment. The
        // pattern accepts a minus sign, since a window may lie partly left of or above the screen.
        // A label that is not found gives -1, which as a width or height matches no expected
        // frame.
        const QString info = session_->x_tool("xwininfo", {"-id", window});
        auto number = [&](const QString &label) {
            const QRegularExpressionMatch m = QRegularExpression(label + ":\\s*(-?\\d+)").match(info);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
    }

    // The title bar and borders the window manager draws around it.
    QMargins decoration(const QString &window) const
    {
        // The property reads like "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5", in the order left,
        // right, top, bottom. QMargins takes left, top, right, bottom, so the second and third
        // numbers change places below: the example becomes QMargins(1, 20, 1, 5).
        const QStringList e =
            session_->x_tool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
        // A window without the property has no "=" in the line; the split then gives a single
        // empty piece and the window counts as undecorated.
        if (e.size() != 4)
            return {};
        return {e[0].trimmed().toInt(), e[2].trimmed().toInt(), e[1].trimmed().toInt(), e[3].trimmed().toInt()};
    }

    // The window as the window manager shows it, as a Mac gives a window's bounds.
    QRect frame(const QString &window) const { return client(window).marginsAdded(decoration(window)); }

    // Gives the id in decimal, because the ids in ids_ come from xdotool, which prints decimal,
    // while xprop prints hexadecimal. A line ending in "# 0x1c00003" becomes "29360131". The
    // result is empty when no number follows the "#".
    QString active_window() const
    {
        const QString line = session_->x_tool("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
        bool ok = false;
        // Base 16 accepts the "0x" prefix, so it need not be cut off first.
        const qulonglong id = line.section('#', 1).trimmed().toULongLong(&ok, 16);
        return ok ? QString::number(id) : QString();
    }

    // Writes a rectangle as left, top, right, bottom, the form scripts use for bounds. The far
    // edges are x + width and y + height, since QRect::right() and bottom() give one less.
    // QRect(100, 120, 400, 300) becomes "100, 120, 500, 420".
    static QString bounds_text(const QRect &r)
    {
        return QStringLiteral("%1, %2, %3, %4").arg(r.x()).arg(r.y()).arg(r.x() + r.width()).arg(r.y() + r.height());
    }

    // Starts a window owned by a process named `process`.
    QString open_window(QProcess &process, const QString &name, const QString &klass, const QString &title,
                        const QRect &place)
    {
        // The program is started through a symbolic link, since the system names a process after
        // the file name it was started by. One test program can thus appear as two differently
        // named processes. Each name can be used once, because QFile::link fails when the link
        // exists, and the function then returns an empty id.
        const QString link = programs_.filePath(name);
        if (!QFile::link(PLAIN_X_WINDOW, link))
            return {};
        // The child gets the session's environment, and with it the private display, whatever
        // display the suite itself was started on. This must be set before start().
        process.setProcessEnvironment(session_->environment());
        process.start(link, {klass, title,
                             QStringLiteral("%1x%2+%3+%4").arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y())});
        if (!process.waitForStarted(10000))
            return {};
        // A started process has not necessarily mapped its window yet, so the search is repeated
        // about every 100 ms for up to 20 seconds. If the window does not show in that time the id
        // stays empty, which initTestCase turns into a failure.
        QString id;
        QElapsedTimer waited;
        waited.start();
        while (id.isEmpty() && waited.elapsed() < 20000) {
            // xdotool treats the name as a regular expression. The anchors make it match the whole
            // title, so a title passed here must not contain characters with a special meaning in
            // such an expression.
            id = session_->x_tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
            if (id.isEmpty())
                QTest::qWait(100);
        }
        return id;
    }

    // Puts a window back at its starting place, with the size its program asked for.
    void place(const QString &window, const QRect &client)
    {
        // Both commands go in one xdotool call, size first and then position. The window manager
        // may carry them out later than the call returns, so the caller has to wait for the
        // result, as init does.
        session_->x_tool("xdotool", {"windowsize", window, QString::number(client.width()),
                                     QString::number(client.height()), "windowmove", window,
                                     QString::number(client.x()), QString::number(client.y())});
    }

    // Null until initTestCase has run. It has to outlive both window processes, which is why
    // cleanupTestCase ends them before resetting it.
    std::unique_ptr<DesktopSession> session_;
    // Holds the links the two programs are started through, and gives the path of the "data"
    // folder that the XDG variables point to.
    QTemporaryDir programs_;
    QProcess draw_;
    QProcess notes_;
    // Window ids in decimal, under the keys "draw" and "notes"; the same keys are used in start_
    // and in the data rows.
    QMap<QString, QString> ids_;
    // The two areas are far apart and do not overlap: this one ends at x 280, y 210, and the other
    // begins at 600, 400. They are the sizes without decoration.
    const QRect draw_client_{40, 50, 240, 160};
    const QRect notes_client_{600, 400, 200, 120};
    // The expected frame of each window at the start of a test, decoration included. init
    // recomputes it each time.
    QMap<QString, QRect> start_;

private slots:
    void initTestCase()
    {
        // Removes a value inherited from the shell that started the suite, because the scripts run
        // inside this process and would see it.
        qunsetenv("KORVANE_OSA_DRY_RUN");
        session_ = std::make_unique<DesktopSession>(false);
        if (!session_->ok())
            SERVICE_UNAVAILABLE(session_->error());
        // osascript_main runs in this process, so the process itself must point at the test
        // display; the environment handed to the two window programs does not cover it.
        qputenv("DISPLAY", session_->display().toUtf8());
        qunsetenv("WAYLAND_DISPLAY");
        // Neither a media player nor a desktop entry may answer for these names.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        // This class never creates the folder, so a lookup finds no desktop entries. Both
        // variables are needed: with XDG_DATA_DIRS unset, the standard default would bring in the
        // system's own entries.
        qputenv("XDG_DATA_HOME", programs_.filePath("data").toUtf8());
        qputenv("XDG_DATA_DIRS", programs_.filePath("data").toUtf8());
        // Each window differs in process name, class and title, so a row can show which of them a
        // script's name was matched against. The second has "korvane-notes" and "Korvane-notes",
        // while scripts call it "Korvane Notes" with a blank, which equals neither literally.
        ids_["draw"] = open_window(draw_, "korvanedraw", "KorvaneDraw", "Korvane Draw", draw_client_);
        ids_["notes"] = open_window(notes_, "korvane-notes", "Korvane-notes", "Notes of Korvane", notes_client_);
        QVERIFY2(!ids_["draw"].isEmpty() && !ids_["notes"].isEmpty(), "the test windows did not show");
    }

    // Runs before every test and every data row, since the rows move and resize the same two
    // windows. Only place and size are put back; a test that hides a window has to show it again
    // itself.
    void init()
    {
        if (!session_ || !session_->ok())
            return;
        place(ids_["draw"], draw_client_);
        place(ids_["notes"], notes_client_);
        // xdotool places the frame where the window asked to be, and sizes the window inside it.
        for (const QString &name : {QStringLiteral("draw"), QStringLiteral("notes")}) {
            // With 240x160 asked for at 40, 50 and a decoration of 1 left, 1 right, 20 top and 5
            // bottom, the expected frame is 242x185, still at 40, 50. The decoration is measured
            // rather than assumed, as it depends on the window manager's theme.
            const QRect asked = name == "draw" ? draw_client_ : notes_client_;
            const QMargins d = decoration(ids_[name]);
            start_[name] = QRect(asked.topLeft(), asked.size() + QSize(d.left() + d.right(), d.top() + d.bottom()));
        }
        // Moves and resizes take effect after xdotool returns. Without waiting here, a test could
        // read a frame still left from the row before it.
        QTRY_COMPARE_WITH_TIMEOUT(frame(ids_["draw"]), start_["draw"], 10000);
        QTRY_COMPARE_WITH_TIMEOUT(frame(ids_["notes"]), start_["notes"], 10000);
    }

    void cleanupTestCase()
    {
        // The programs end before the session does, so neither is still connected when its X
        // server goes away. Both calls return at once for a process that was never started.
        for (QProcess *p : {&draw_, &notes_}) {
            p->kill();
            p->waitForFinished(5000);
        }
        session_.reset();
    }

    // The rows reach a window in different ways: by class, by lower-case process name, by a name
    // with a blank, and directly through the application without System Events. The "part" column
    // only chooses how the expected text is built.
    void window_geometry_read_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("part");
        QTest::newRow("bounds of front window of process")
            << "tell application \"System Events\" to get bounds of front window of process \"KorvaneDraw\""
            << "draw" << "bounds";
        QTest::newRow("position of window 1 of application process")
            << "tell application \"System Events\" to get position of window 1 of application process \"korvanedraw\""
            << "draw" << "position";
        QTest::newRow("size in tell process, name with a blank")
            << "tell application \"System Events\"\ntell process \"Korvane Notes\"\nget size of front window\n"
               "end tell\nend tell"
            << "notes" << "size";
        QTest::newRow("bounds of window of application") << "tell application \"Korvane Notes\" to get bounds of window 1"
                                                         << "notes" << "bounds";
    }

    void window_geometry_read()
    {
        QFETCH(QString, script);
        QFETCH(QString, window);
        QFETCH(QString, part);
        // The expectation is read from the X server at this moment, so it follows the real
        // decoration instead of fixed numbers.
        const QRect f = frame(ids_[window]);
        QString expected = bounds_text(f);
        if (part == "position")
            expected = QStringLiteral("%1, %2").arg(f.x()).arg(f.y());
        else if (part == "size")
            expected = QStringLiteral("%1, %2").arg(f.width()).arg(f.height());
        const Run r = run(script);
        // Checked before the output, so that a failing script shows its own message in the test
        // log and not just an empty result.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
    }

    void window_geometry_set_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("window");
        // The frame the window then has; -1 keeps the starting value.
        QTest::addColumn<QRect>("expected");
        const QString events = "tell application \"System Events\" to ";
        // A script gives bounds as left, top, right, bottom, while the expected QRect is x, y,
        // width, height: {100, 120, 500, 420} is a frame of 400x300 at 100, 120.
        QTest::newRow("set bounds") << events + "set bounds of front window of process \"KorvaneDraw\" to "
                                                "{100, 120, 500, 420}"
                                    << "draw" << QRect(100, 120, 400, 300);
        QTest::newRow("set position keeps size")
            << events + "set position of window 1 of process \"KorvaneDraw\" to {300, 200}" << "draw"
            << QRect(300, 200, -1, -1);
        QTest::newRow("set size keeps position")
            << events + "tell process \"Korvane Notes\" to tell window 1 to set size to {320, 240}" << "notes"
            << QRect(-1, -1, 320, 240);
        QTest::newRow("position then size in a tell window block")
            << events + "tell process \"KorvaneDraw\"\ntell window 1\nset position to {10, 30}\n"
                        "set size to {500, 350}\nend tell\nend tell"
            << "draw" << QRect(10, 30, 500, 350);
        QTest::newRow("window of the application")
            << "tell application \"KorvaneDraw\" to set bounds of front window to {0, 0, 640, 400}" << "draw"
            << QRect(0, 0, 640, 400);
        // The expected frame rests on a screen of 1280x800: item 3 is 1280 and half of it is 640,
        // so the bounds are {640, 0, 1280, 800}. The variable set in the first statement has to
        // survive into the second.
        QTest::newRow("right half of the screen")
            << "tell application \"Finder\" to set screen to bounds of window of desktop\n" + events
                   + "tell process \"Korvane Notes\" to set bounds of front window to "
                     "{(item 3 of screen) / 2, 0, item 3 of screen, item 4 of screen}"
            << "notes" << QRect(640, 0, 640, 800);
    }

    void window_geometry_set()
    {
        QFETCH(QString, script);
        QFETCH(QString, window);
        QFETCH(QRect, expected);
        const QString other = window == "draw" ? "notes" : "draw";
        const QRect start = start_[window];
        // Only negative values are replaced by the starting ones, so 0 stays a real request, as in
        // the row that sets {0, 0, 640, 400}. For "set position keeps size", 300, 200, -1, -1
        // takes its width and height from the start frame.
        const QRect wanted(expected.x() < 0 ? start.x() : expected.x(), expected.y() < 0 ? start.y() : expected.y(),
                           expected.width() < 0 ? start.width() : expected.width(),
                           expected.height() < 0 ? start.height() : expected.height());
        const Run r = run(script);
        QCOMPARE(r.err, QString());
        QTRY_COMPARE_WITH_TIMEOUT(frame(ids_[window]), wanted, 10000);
        // By now the addressed window has settled, so a script that also moved the other one would
        // show here.
        QCOMPARE(frame(ids_[other]), start_[other]);
        // What a script sets, the next one reads back.
        const QString process = window == "draw" ? "KorvaneDraw" : "Korvane Notes";
        const Run back = run("tell application \"System Events\" to get bounds of front window of process \"" + process
                             + "\"");
        QCOMPARE(back.err, QString());
        QCOMPARE(back.out, bounds_text(wanted));
    }

    void frontmost_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("window");
        QTest::newRow("set frontmost of process")
            << "tell application \"System Events\" to set frontmost of process \"KorvaneDraw\" to true" << "draw";
        QTest::newRow("tell process to set frontmost")
            << "tell application \"System Events\" to tell process \"Korvane Notes\" to set frontmost to true"
            << "notes";
        QTest::newRow("activate the application") << "tell application \"KorvaneDraw\" to activate" << "draw";
        // This process is already visible; the row expects that setting the property brings its
        // window to the front all the same.
        QTest::newRow("set visible to true")
            << "tell application \"System Events\" to set visible of process \"Korvane Notes\" to true" << "notes";
    }

    void frontmost()
    {
        QFETCH(QString, script);
        QFETCH(QString, window);
        const QString other = window == "draw" ? "notes" : "draw";
        // The other window is made active first, and the test waits for it. Otherwise the wanted
        // window might already be in front, and a script that did nothing would pass.
        session_->x_tool("xdotool", {"windowactivate", ids_[other]});
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), ids_[other], 10000);
        const Run r = run(script);
        QCOMPARE(r.err, QString());
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), ids_[window], 10000);

        // Asks the engine for the same state in one list. The size is itself a pair, so four items
        // print as five values, for example "korvanedraw, true, false, 242, 185". The name is that
        // of the process, not the class the script used.
        const Run front = run("tell application \"System Events\"\nset p to first application process whose frontmost is true\n"
                              "return {name of p, frontmost of process \"KorvaneDraw\", "
                              "frontmost of process \"Korvane Notes\", size of window 1 of p}\nend tell");
        QCOMPARE(front.err, QString());
        const QRect f = frame(ids_[window]);
        QCOMPARE(front.out, QStringLiteral("%1, %2, %3, %4, %5")
                                .arg(window == "draw" ? "korvanedraw" : "korvane-notes")
                                .arg(window == "draw" ? "true" : "false")
                                .arg(window == "draw" ? "false" : "true")
                                .arg(f.width())
                                .arg(f.height()));
    }

    void hiding_a_process_minimizes_its_windows()
    {
        // The window manager puts this state on a window it has minimized, so the check reads the
        // manager's view rather than what the script reported.
        auto hidden = [this](const QString &window) {
            return session_->x_tool("xprop", {"-id", window, "_NET_WM_STATE"}).contains("_NET_WM_STATE_HIDDEN");
        };
        Run r = run("tell application \"System Events\" to set visible of process \"KorvaneDraw\" to false");
        QCOMPARE(r.err, QString());
        QTRY_VERIFY_WITH_TIMEOUT(hidden(ids_["draw"]), 10000);
        QVERIFY(!hidden(ids_["notes"]));
        // Showing the process must restore the window and also make it active. It also leaves the
        // window visible for later tests, which init alone would not do.
        r = run("tell application \"System Events\" to set visible of process \"KorvaneDraw\" to true");
        QCOMPARE(r.err, QString());
        QTRY_VERIFY_WITH_TIMEOUT(!hidden(ids_["draw"]), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), ids_["draw"], 10000);
    }

    void process_without_a_window_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("set frontmost")
            << "tell application \"System Events\" to set frontmost of process \"Korvane Absent\" to true"
            << QString::fromUtf8("execution error: Can’t set frontmost of process \"Korvane Absent\": it has no "
                                 "window on this display. (-1728)");
        // The script says "process", yet the expected message says "application", because the
        // failure arises while looking up the window.
        QTest::newRow("bounds") << "tell application \"System Events\" to get bounds of front window of process "
                                   "\"Korvane Absent\""
                                << QString::fromUtf8("execution error: Can’t get window of application \"Korvane "
                                                     "Absent\": it has no window on this display. (-1728)");
    }

    void process_without_a_window()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        // Remembered so that the last check can show that a script naming an absent process left
        // the active window alone.
        const QString active = active_window();
        const Run r = run(script);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        QCOMPARE(active_window(), active);
    }
};

QTEST_MAIN(TestOsaWindows)
#include "tst_osa_windows.moc"
