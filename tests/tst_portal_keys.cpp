/*
 * Runs scripts that press keys and compares what a fake RemoteDesktop portal was asked with the
 * expected list of calls. The setup starts a private bus, puts the fake on it and points the
 * environment at both; each test then chooses the fake's token or answer, runs a script and takes
 * the recorded calls. The tests share one state folder and run in declaration order, and the
 * second needs the token that the first one left there. Key events are written as a keycode or
 * keysym followed by 1 for press or 0 for release.
 */
#include "key_sender.h"
#include "support/desktop_script.h"
#include "support/service_check.h"
#include "support/fake_remote_desktop.h"
#include "support/private_session_bus.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

// On GNOME and KDE Wayland, keys go through the RemoteDesktop portal: here a fake one on a
// private bus that writes down what it is asked.
class TestPortalKeys : public QObject {
    Q_OBJECT

private:
    // The path lies below XDG_STATE_HOME, which initTestCase points at state_, so the real token
    // of whoever runs the suite is not touched.
    QString token_file() const { return state_.filePath(QStringLiteral("korvane/remote-desktop-token")); }

    // Gives an empty string when the file cannot be opened, so a token that was not written fails
    // the comparison with the expected text.
    QString kept_token() const
    {
        QFile file(token_file());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The prefix "Key" matches both "Keycode" and "Keysym" entries and drops session calls such as
    // "CreateSession", "Start" and "Close". Order is kept, as it matters which key goes down
    // first.
    static QStringList keys_only(const QStringList &calls)
    {
        QStringList keys;
        for (const QString &call : calls)
            if (call.startsWith(QLatin1String("Key")))
                keys << call;
        return keys;
    }

    // Declared before the portal so that it is destroyed after it; cleanupTestCase resets them in
    // that order too, as the fake is a client of this bus.
    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<FakeRemoteDesktop> portal_;
    QTemporaryDir runtime_;
    // Lives as long as the test object, which is what carries the token from one test to the next.
    QTemporaryDir state_;

private slots:
    void initTestCase()
    {
        qunsetenv("KORVANE_OSA_DRY_RUN");
        bus_ = std::make_unique<PrivateSessionBus>();
        if (bus_->address().isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon did not start"));
        portal_ = std::make_unique<FakeRemoteDesktop>(bus_->address());
        QVERIFY(portal_->start());
        // Set only after the fake portal has started, so the scripts run later find it on the bus
        // they connect to.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8());
        // A GNOME Wayland session: a compositor without virtual keyboards (here none at all).
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        qputenv("WAYLAND_DISPLAY", "wayland-gnome");
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
        // With no X display named either, the portal is the way left for the keys to go.
        qunsetenv("DISPLAY");
    }

    void cleanupTestCase()
    {
        portal_.reset();
        bus_.reset();
    }

    // The desktop asks the user once; its permission is kept where only the user can read it.
    void first_run_asks_and_keeps_the_token()
    {
        portal_->set_token(QStringLiteral("token-one"));
        const auto [status, error] = run_desktop_script(QStringLiteral("tell application \"System Events\" to keystroke \"a\" using command down"));
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        // The whole exchange is compared, not only the keys. The restore token is empty because
        // nothing has been kept yet, "command down" becomes keycode 29 held around keysym 97 for
        // "a", and the session is closed at the end.
        QCOMPARE(portal_->take_calls(),
                 (QStringList{"CreateSession", "SelectDevices types=1 persist_mode=2 restore_token=", "Start",
                              "Keycode 29 1", "Keysym 97 1", "Keysym 97 0", "Keycode 29 0", "Close"}));
        QCOMPARE(kept_token(), QStringLiteral("token-one"));
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(token_file()).constData(), &info), 0);
        // The mask drops the file type bits that st_mode also carries, leaving only the
        // permissions.
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(stat(QFile::encodeName(state_.filePath(QStringLiteral("korvane"))).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    void second_run_reuses_the_token()
    {
        // The new token differs from the kept one, so the test can tell what was sent from what
        // was stored: the request must carry "token-one", and afterwards the file must hold
        // "token-two".
        portal_->set_token(QStringLiteral("token-two"));
        QCOMPARE(run_desktop_script(QStringLiteral("tell application \"System Events\" to key code 36")).first, 0);
        const QStringList calls = portal_->take_calls();
        // The second call is the one that carries the token. value() gives an empty string if
        // there were fewer calls, so a short list fails the comparison instead of stopping the
        // program.
        QCOMPARE(calls.value(1), QStringLiteral("SelectDevices types=1 persist_mode=2 restore_token=token-one"));
        QCOMPARE(keys_only(calls), (QStringList{"Keycode 28 1", "Keycode 28 0"}));
        QCOMPARE(kept_token(), QStringLiteral("token-two"));
    }

    void keys_reach_the_portal_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("keys");
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        // A capital goes out as its own symbol, keysym 65 for "A", with no shift key pressed
        // around it.
        QTest::newRow("capital by symbol") << se + "keystroke \"A!\""
                                           << QStringList{"Keysym 65 1", "Keysym 65 0", "Keysym 33 1", "Keysym 33 0"};
        QTest::newRow("not on the layout") << se + "keystroke \"é\"" << QStringList{"Keysym 233 1", "Keysym 233 0"};
        QTest::newRow("return by symbol") << se + "keystroke return" << QStringList{"Keysym 65293 1", "Keysym 65293 0"};
        // Modifiers go down in the order the script lists them and come up in reverse, around the
        // key itself: 29, 42, 105 pressed, then 105, 42, 29 released.
        QTest::newRow("key code with command shift")
            << se + "key code 123 using {command down, shift down}"
            << QStringList{"Keycode 29 1", "Keycode 42 1", "Keycode 105 1", "Keycode 105 0", "Keycode 42 0",
                           "Keycode 29 0"};
        QTest::newRow("control is Super, option Alt") << se + "key code 0 using {control down, option down}"
                                                      << QStringList{"Keycode 125 1", "Keycode 56 1", "Keycode 30 1",
                                                                     "Keycode 30 0", "Keycode 56 0", "Keycode 125 0"};
        // Shift is held by "key down", not by a "using" clause, and the letter is still sent as
        // keysym 97, the symbol of "a", rather than as a capital.
        QTest::newRow("held in one script")
            << QStringLiteral("tell application \"System Events\"\nkey down shift\nkeystroke \"a\"\nkey up shift\nend tell")
            << QStringList{"Keycode 42 1", "Keysym 97 1", "Keysym 97 0", "Keycode 42 0"};
    }

    void keys_reach_the_portal()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, keys);
        // Discards what earlier tests left in the record, so that only this script's calls are
        // compared.
        portal_->take_calls();
        const auto [status, error] = run_desktop_script(script);
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        QCOMPARE(keys_only(portal_->take_calls()), keys);
    }

    // A held key outlives the script that held it, as on a Mac: a key holder keeps its own portal
    // session open, and later scripts type through it until everything is let go. Each script
    // is its own osascript process, as the program runs them.
    void key_down_holds_across_scripts()
    {
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        portal_->take_calls();
        for (const QString &script : {se + "key down shift", se + "keystroke \"a\"", se + "key down \"x\"",
                                      se + "key up {shift, \"x\"}"}) {
            // A separate process for each step, which inherits the bus and desktop variables set
            // in initTestCase. Shift pressed by the first must still be down when the second
            // types, although the first has exited by then.
            QProcess tool;
            tool.start(QStringLiteral(KORVANE_BIN_DIR "/osascript"), {QStringLiteral("-e"), script});
            QVERIFY(tool.waitForFinished(30000));
            QCOMPARE(QString::fromUtf8(tool.readAllStandardError()), QString());
            QCOMPARE(tool.exitCode(), 0);
        }
        // The holder ends once nothing is held, closing its session.
        QTRY_VERIFY_WITH_TIMEOUT(portal_->calls().endsWith(QStringLiteral("Close")), 10000);
        const QStringList calls = portal_->take_calls();
        // The four scripts together give one sequence. The final "key up" lets go in the order of
        // its list, shift and then "x".
        QCOMPARE(keys_only(calls), (QStringList{"Keycode 42 1", "Keysym 97 1", "Keysym 97 0", "Keysym 120 1",
                                                "Keycode 42 0", "Keysym 120 0"}));
        // One session held everything: nothing closed it between the first key and the last.
        const qsizetype first = calls.indexOf(QStringLiteral("Keycode 42 1"));
        // Takes the calls from the first press up to, but not including, the last release. With
        // these at positions 3 and 8, that is five calls from position 3.
        const QStringList held = calls.mid(first, calls.indexOf(QStringLiteral("Keysym 120 0")) - first);
        QVERIFY2(!held.contains(QStringLiteral("Close")) && !held.contains(QStringLiteral("CreateSession")),
                 qPrintable(calls.join(QLatin1String(", "))));
    }

    void route_names_the_portal()
    {
        // The answer follows from the environment set in initTestCase; no key is sent to find it.
        QCOMPARE(QString::fromStdString(KeySender::session_route()),
                 QString::fromUtf8("Keys go to Wayland windows through the desktop’s Remote Desktop portal (it asks once)."));
    }

    void refusal_says_what_to_allow_data()
    {
        QTest::addColumn<unsigned>("answer");
        // The column type is unsigned, and the rows use the "u" suffix, because QFETCH must name
        // exactly the type that was stored.
        QTest::newRow("user declined") << 1u;
        QTest::newRow("desktop refused") << 2u;
    }

    void refusal_says_what_to_allow()
    {
        QFETCH(unsigned, answer);
        portal_->set_answer(answer);
        portal_->take_calls();
        const auto [status, error] = run_desktop_script(QStringLiteral("tell application \"System Events\" to keystroke \"a\""));
        // Put back before the first check, because a failing QCOMPARE leaves the function at once
        // and later tests would then be refused as well.
        portal_->set_answer(0);
        QCOMPARE(status, 1);
        // The prefix is the range of the failing command in the script: "tell application "System
        // Events" to " takes 36 characters, and the 13 of "keystroke "a"" end at 49.
        QCOMPARE(error, QString::fromUtf8("36:49: execution error: The desktop did not allow Korvane to press keys: "
                                          "allow it to control the keyboard (Remote Desktop) when the desktop asks, "
                                          "or in its privacy settings. (-1743)\n"));
        QCOMPARE(keys_only(portal_->take_calls()), QStringList());
    }
};

// This form creates no GUI application, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestPortalKeys)
#include "tst_portal_keys.moc"
