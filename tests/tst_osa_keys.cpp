/*
 * Runs short AppleScript commands through osascript_main inside the test process and checks what
 * reaches an X server started just for them: key presses, an activation request, or error text and
 * exit status. initTestCase starts the server, loads Xlib at run time, points DISPLAY at the
 * server and gives a window the focus. The tests then share that connection and window, so pending
 * events, held keys and window properties carry over from one test to the next. Scripts go in
 * through run(), and presses() collects the key events that come back.
 */
#include "osa_commands.h"
#include "support/service_check.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <sstream>

// Key presses sent through XTest reach a small window on a private Xvfb display.
class TestOsaKeys : public QObject {
    Q_OBJECT

private:
    // Xlib entry points, filled in by initTestCase. decltype takes each signature from the Xlib
    // headers without calling the function, so the test needs the headers to build but finds the
    // library only at run time.
    struct X {
        decltype(&XOpenDisplay) open_display;
        decltype(&XCloseDisplay) close_display;
        decltype(&XCreateSimpleWindow) create_window;
        decltype(&XSelectInput) select_input;
        decltype(&XMapWindow) map_window;
        decltype(&XSetInputFocus) set_focus;
        decltype(&XSync) sync;
        decltype(&XPending) pending;
        decltype(&XNextEvent) next_event;
        decltype(&XLookupKeysym) lookup_keysym;
        decltype(&XSetErrorHandler) set_error_handler;
        decltype(&XSetClassHint) set_class_hint;
        decltype(&XInternAtom) intern_atom;
        decltype(&XChangeProperty) change_property;
    };

    // F appears only in the return type, so it can't be deduced and each caller has to name it.
    template <typename F>
    static F symbol(void *handle, const char *name)
    {
        return reinterpret_cast<F>(dlsym(handle, name));
    }

    // Xlib's default handler prints the error and exits the process, which would end the whole
    // test run. Xlib ignores the value returned here.
    static int ignore_x_errors(Display *, XErrorEvent *) { return 0; }

    // The call stays in this process, so environment changes made with qputenv just before it are
    // seen by the script. Standard output is dropped; a test can judge only by the status and the
    // error text.
    static std::pair<int, std::string> run(const std::string &script)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = osascript_main({"-e", script}, out, err);
        return {status, err.str()};
    }

    // Every key press the window got: (keysym at level 0, modifier state).
    QList<QPair<KeySym, unsigned>> presses()
    {
        QList<QPair<KeySym, unsigned>> got;
        // XSync waits until the server has handled the requests sent so far. False keeps the
        // events already queued; True would throw away the presses being collected.
        x_.sync(display_, False);
        QElapsedTimer quiet;
        quiet.start();
        // Events may still be on their way after run() returns, so reading ends only after 300 ms
        // without one. Each event, of whatever type, starts the 300 ms again.
        while (quiet.elapsed() < 300) {
            while (x_.pending(display_)) {
                XEvent event;
                x_.next_event(display_, &event);
                // Index 0 is the unshifted symbol, so a capital A is recorded as XK_a with
                // ShiftMask in the state. The state is the one from just before the press, so a
                // modifier's own press doesn't yet include itself.
                if (event.type == KeyPress)
                    got << qMakePair(x_.lookup_keysym(&event.xkey, 0), event.xkey.state);
                quiet.restart();
            }
            QTest::qWait(20);
        }
        return got;
    }

    QProcess xvfb_;
    X x_{};
    // Stays null until the connection opens, which tells cleanupTestCase whether there is one to
    // close.
    Display *display_ = nullptr;
    Window window_ = 0;
    QByteArray saved_display_;

private slots:
    void initTestCase()
    {
        qunsetenv("KORVANE_OSA_DRY_RUN");
        saved_display_ = qgetenv("DISPLAY");
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        // The handle is never closed, because the pointers in x_ are valid only while the library
        // stays loaded.
        void *lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (program.isEmpty() || !lib)
            SERVICE_UNAVAILABLE(QStringLiteral("Xvfb or libX11 is not available"));
        x_.open_display = symbol<decltype(x_.open_display)>(lib, "XOpenDisplay");
        x_.close_display = symbol<decltype(x_.close_display)>(lib, "XCloseDisplay");
        x_.create_window = symbol<decltype(x_.create_window)>(lib, "XCreateSimpleWindow");
        x_.select_input = symbol<decltype(x_.select_input)>(lib, "XSelectInput");
        x_.map_window = symbol<decltype(x_.map_window)>(lib, "XMapWindow");
        x_.set_focus = symbol<decltype(x_.set_focus)>(lib, "XSetInputFocus");
        x_.sync = symbol<decltype(x_.sync)>(lib, "XSync");
        x_.pending = symbol<decltype(x_.pending)>(lib, "XPending");
        x_.next_event = symbol<decltype(x_.next_event)>(lib, "XNextEvent");
        x_.lookup_keysym = symbol<decltype(x_.lookup_keysym)>(lib, "XLookupKeysym");
        x_.set_error_handler = symbol<decltype(x_.set_error_handler)>(lib, "XSetErrorHandler");
        x_.set_class_hint = symbol<decltype(x_.set_class_hint)>(lib, "XSetClassHint");
        x_.intern_atom = symbol<decltype(x_.intern_atom)>(lib, "XInternAtom");
        x_.change_property = symbol<decltype(x_.change_property)>(lib, "XChangeProperty");

        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, where QProcess can read it. This avoids a clash with displays already
        // in use.
        xvfb_.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("320x240x24")});
        if (!xvfb_.waitForStarted(10000))
            SERVICE_UNAVAILABLE(QStringLiteral("Xvfb did not start"));
        // Loops until a whole line has arrived, since the number could come in pieces. A wait that
        // fails, by timeout or because the server exited, ends the loop too, and the empty line is
        // caught below.
        while (!xvfb_.canReadLine() && xvfb_.waitForReadyRead(20000)) {
        }
        const QByteArray number = xvfb_.readLine().trimmed();
        if (number.isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("Xvfb gave no display number"));
        // A reply of 5 becomes ":5". This has to come before open_display(nullptr), which takes
        // the display name from DISPLAY.
        qputenv("DISPLAY", ":" + number);

        x_.set_error_handler(&TestOsaKeys::ignore_x_errors);
        display_ = x_.open_display(nullptr);
        QVERIFY(display_);
        window_ = x_.create_window(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
        // StructureNotifyMask brings the MapNotify awaited below, so it must be selected before
        // the window is mapped.
        x_.select_input(display_, window_, KeyPressMask | StructureNotifyMask);
        x_.map_window(display_, window_);
        bool mapped = false;
        QElapsedTimer waited;
        waited.start();
        while (!mapped && waited.elapsed() < 20000) {
            while (x_.pending(display_)) {
                XEvent event;
                x_.next_event(display_, &event);
                mapped = mapped || event.type == MapNotify;
            }
            QTest::qWait(10);
        }
        QVERIFY(mapped);
        // X refuses focus for a window that isn't viewable yet, hence the wait for MapNotify
        // first. The focus is set by hand because no window manager runs here, and key events go
        // to the focused window.
        x_.set_focus(display_, window_, RevertToParent, CurrentTime);
        x_.sync(display_, False);
    }

    void cleanupTestCase()
    {
        // The connection is closed while the server still runs. Xlib treats a lost server as fatal
        // and would exit the process if the order were reversed.
        if (display_)
            x_.close_display(display_);
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.kill();
            xvfb_.waitForFinished(5000);
        }
        qputenv("DISPLAY", saved_display_);
    }

    // Each row gives a script, the non-modifier keys expected in order, and the modifier state
    // each of them must carry. The rows fix the mapping: command gives Control, control gives Mod4
    // and option gives Mod1.
    void keys_reach_the_window_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<quint64>>("keysyms");
        QTest::addColumn<unsigned>("state");
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        QTest::newRow("command is Ctrl") << se + "key code 13 using {command down}" << QList<quint64>{XK_w}
                                         << unsigned(ControlMask);
        QTest::newRow("control is Super") << se + "key code 124 using {control down}" << QList<quint64>{XK_Right}
                                          << unsigned(Mod4Mask);
        QTest::newRow("option is Alt") << se + "key code 53 using {command down, option down}"
                                       << QList<quint64>{XK_Escape} << unsigned(ControlMask | Mod1Mask);
        QTest::newRow("shift") << se + "key code 6 using {command down, shift down}" << QList<quint64>{XK_z}
                               << unsigned(ControlMask | ShiftMask);
        // Here the modifiers are held by separate commands instead of a using clause, and the z
        // between them must still arrive with both.
        QTest::newRow("held modifiers") << QStringLiteral("tell application \"System Events\"\nkey down {command, shift}\n"
                                                         "keystroke \"z\"\nkey up {command, shift}\nend tell")
                                        << QList<quint64>{XK_z} << unsigned(ControlMask | ShiftMask);
        QTest::newRow("plain") << se + "key code 36" << QList<quint64>{XK_Return} << 0u;
        QTest::newRow("typed capital needs shift") << se + "keystroke \"A\"" << QList<quint64>{XK_a}
                                                   << unsigned(ShiftMask);
        QTest::newRow("typed text") << se + "keystroke \"hi\"" << QList<quint64>{XK_h, XK_i} << 0u;
    }

    void keys_reach_the_window()
    {
        QFETCH(QString, script);
        QFETCH(QList<quint64>, keysyms);
        QFETCH(unsigned, state);
        // Discards events left over from earlier rows or tests, so that the second call returns
        // only what this script caused.
        presses();
        const auto [status, error] = run(script.toStdString());
        // The text is compared before the status, so a failing script shows its message and not
        // just a number.
        QCOMPARE(QString::fromStdString(error), QString());
        QCOMPARE(status, 0);
        QList<quint64> keys;
        for (const auto &press : presses()) {
            const KeySym sym = press.first;
            // Modifiers arrive as key presses of their own, with a state that is still building
            // up: if Control goes down before Shift, the Shift press shows Control alone. They are
            // left out of both comparisons.
            const bool modifier = sym == XK_Control_L || sym == XK_Super_L || sym == XK_Alt_L || sym == XK_Shift_L
                || sym == XK_Meta_L;
            if (modifier)
                continue;
            keys << sym;
            // The mask drops bits such as Caps Lock and Num Lock, which the rows say nothing
            // about.
            QCOMPARE(press.second & (ControlMask | ShiftMask | Mod1Mask | Mod4Mask), state);
        }
        QCOMPARE(keys, keysyms);
    }

    // A held key outlives the run that held it, as on a Mac, until a later `key up`.
    void key_down_holds_across_runs()
    {
        const std::string se = "tell application \"System Events\" to ";
        presses();
        QCOMPARE(run(se + "key down option").first, 0);
        QCOMPARE(run(se + "keystroke \"q\"").first, 0);
        QCOMPARE(run(se + "key up option").first, 0);
        QCOMPARE(run(se + "keystroke \"q\"").first, 0);
        QList<unsigned> states;
        // Both q presses are read after all four runs. The first must carry Mod1 and the second
        // must not, which gives {Mod1Mask, 0}.
        for (const auto &press : presses())
            if (press.first == XK_q)
                states << (press.second & Mod1Mask);
        QCOMPARE(states, (QList<unsigned>{unsigned(Mod1Mask), 0u}));
    }

    // The error text starts with a character range in the script: the command begins at offset 36,
    // after the tell prefix, and its 13 characters end at 49.
    void key_down_needs_a_modifier_or_one_character()
    {
        const auto [status, error] = run("tell application \"System Events\" to key down \"ab\"");
        QCOMPARE(status, 1);
        QCOMPARE(QString::fromStdString(error),
                 QString::fromUtf8("36:49: execution error: Can’t hold “ab”: give a modifier or one character. (-50)\n"));
    }

    void unknown_key_code_is_an_error()
    {
        const auto [status, error] = run("tell application \"System Events\" to key code 999");
        QCOMPARE(status, 1);
        QCOMPARE(QString::fromStdString(error),
                 QStringLiteral("36:48: execution error: Key code 999 has no key on this system. (-50)\n"));
    }

    // Here the test plays the window manager: it lists its window and receives the request.
    void activate_raises_a_running_window()
    {
        // XClassHint holds plain char pointers, so the names are writable arrays and not string
        // literals. The script asks for "SAFARI", so the match with this class must ignore case.
        char name[] = "safari";
        char klass[] = "Safari";
        XClassHint hint{name, klass};
        x_.set_class_hint(display_, window_, &hint);
        const Atom client_list = x_.intern_atom(display_, "_NET_CLIENT_LIST", False);
        const Atom active = x_.intern_atom(display_, "_NET_ACTIVE_WINDOW", False);
        // For format 32 Xlib reads the data as an array of long, also where long has 64 bits.
        // Window has that size, so the address of window_ can be passed directly.
        x_.change_property(display_, DefaultRootWindow(display_), client_list, XA_WINDOW, 32, PropModeReplace,
                           reinterpret_cast<const unsigned char *>(&window_), 1);
        // Requests to a window manager are sent to the root window for whoever selected this mask.
        // X allows one client at a time to hold it, and it's free because no window manager runs.
        x_.select_input(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
        x_.sync(display_, False);
        // Keeps the script from reaching the desktop's real session bus, where an application
        // could answer in place of the test window.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        const auto [status, error] = run("tell application \"SAFARI\" to activate");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(QString::fromStdString(error), QString());
        QCOMPARE(status, 0);
        bool asked = false;
        QElapsedTimer waited;
        waited.start();
        while (!asked && waited.elapsed() < 10000) {
            while (x_.pending(display_)) {
                XEvent event;
                x_.next_event(display_, &event);
                // The message is delivered through the root window, but its window field names the
                // window to activate, so both the type and that field are checked.
                asked = asked || (event.type == ClientMessage && event.xclient.message_type == active
                                  && event.xclient.window == window_);
            }
            QTest::qWait(10);
        }
        QVERIFY(asked);
    }

    // The window manager's active window says which process is frontmost.
    void frontmost_of_a_process_data()
    {
        // An empty error means the process counts as frontmost, because the script raises "false"
        // only when it does not.
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("error");
        QTest::newRow("active window") << true << "Safari" << QString();
        QTest::newRow("another process") << true << "Finder" << QStringLiteral("false");
        QTest::newRow("no active window") << false << "Safari" << QStringLiteral("false");
    }

    void frontmost_of_a_process()
    {
        QFETCH(bool, active);
        QFETCH(QString, process);
        QFETCH(QString, error);
        char name[] = "safari";
        char klass[] = "Safari";
        XClassHint hint{name, klass};
        x_.set_class_hint(display_, window_, &hint);
        const Atom active_atom = x_.intern_atom(display_, "_NET_ACTIVE_WINDOW", False);
        // With None the property is present but names no window, which differs from having no
        // property at all.
        const Window shown = active ? window_ : Window(None);
        x_.change_property(display_, DefaultRootWindow(display_), active_atom, XA_WINDOW, 32, PropModeReplace,
                           reinterpret_cast<const unsigned char *>(&shown), 1);
        x_.sync(display_, False);
        const auto [status, err] = run("tell application \"System Events\" to if not (frontmost of process \""
                                       + process.toStdString() + "\") then error \"false\"");
        QCOMPARE(status, error.isEmpty() ? 0 : 1);
        // Any text contains the empty string, so the row that expects no error is decided by the
        // status check above.
        QVERIFY2(QString::fromStdString(err).contains(error.isEmpty() ? QString() : QStringLiteral("false")),
                 err.c_str());
    }

    void frontmost_without_a_window_is_an_error()
    {
        const auto [status, error] =
            run("tell application \"System Events\" to set frontmost of process \"Korvane Absent\" to true");
        QCOMPARE(status, 1);
        QVERIFY2(QString::fromStdString(error).contains("it has no window on this display. (-1728)"), error.c_str());
    }

    void wayland_without_x_is_an_error()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        const auto [status, error] = run("tell application \"System Events\" to key code 13 using {command down}");
        // The environment is put back before the comparisons, because a failing QCOMPARE returns
        // at once and would leave DISPLAY unset for whatever runs next. The open display_
        // connection isn't affected by the change.
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", display);
        QCOMPARE(status, 1);
        QCOMPARE(QString::fromStdString(error),
                 QString::fromUtf8("36:68: execution error: Key presses need X11, and this Wayland session has no X "
                                   "display (DISPLAY is not set). (-2700)\n"));
    }
};

// The application object is created before initTestCase runs, so Qt itself starts with the DISPLAY
// the process inherited, not the private one.
QTEST_MAIN(TestOsaKeys)
#include "tst_osa_keys.moc"
