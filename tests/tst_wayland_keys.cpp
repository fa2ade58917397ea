#include "key_sender.h"
#include "warm_services.h"
#include "support/desktop_script.h"
#include "support/service_check.h"
#include "support/headless_sway.h"
#include "support/plugged_keyboard.h"
#include "support/wayland_key_recorder.h"

#include <QtTest>

#include <memory>

// Scripts' keys reach a Wayland window through a headless sway's virtual keyboard.
class TestWaylandKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<HeadlessSway> sway_;
    std::unique_ptr<PluggedKeyboard> keyboard_;
    std::unique_ptr<WaylandKeyRecorder> window_;

private slots:
    void initTestCase()
    {
        qunsetenv("KORVANE_OSA_DRY_RUN");
        sway_ = std::make_unique<HeadlessSway>();
        if (sway_->display().isEmpty())
            SERVICE_UNAVAILABLE(sway_->error());
        sway_->enter();
        keyboard_ = std::make_unique<PluggedKeyboard>();
        QVERIFY(keyboard_->ok());
        window_ = std::make_unique<WaylandKeyRecorder>();
        QVERIFY2(window_->start(), "wev did not get the keyboard's focus");
    }

    void cleanupTestCase()
    {
        window_.reset();
        keyboard_.reset();
        sway_.reset();
    }

    void keys_reach_the_window_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("keys");
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        auto row = [&](const char *name, const QString &script, const QStringList &keys) {
            QTest::newRow(name) << script << keys;
        };
        row("letters", se + "keystroke \"qwz\"", {"q", "w", "z"});
        row("digits", se + "keystroke \"1029\"", {"1", "0", "2", "9"});
        row("shifted symbols", se + "keystroke \"A!@?~\"",
            {"Shift+A", "Shift+exclam", "Shift+at", "Shift+question", "Shift+asciitilde"});
        row("return tab space", QStringLiteral("tell application \"System Events\"\nkeystroke return\n"
                                               "keystroke tab\nkeystroke space\nend tell"),
            {"Return", "Tab", "space"});
        row("line break in text", se + "keystroke \"a\nb\"", {"a", "Return", "b"});
        row("arrows", QStringLiteral("tell application \"System Events\"\nkey code 123\nkey code 124\n"
                                     "key code 125\nkey code 126\nend tell"),
            {"Left", "Right", "Down", "Up"});
        row("mac key codes", QStringLiteral("tell application \"System Events\"\nkey code 0\nkey code 36\n"
                                            "key code 53\nkey code 122\nkey code 51\nkey code 117\nend tell"),
            {"a", "Return", "Escape", "F1", "BackSpace", "Delete"});
        row("command shift", se + "key code 6 using {command down, shift down}", {"Shift+Control+Z"});
        row("command is Ctrl", se + "keystroke \"s\" using command down", {"Control+s"});
        row("control is Super", se + "key code 124 using {control down}", {"Mod4+Right"});
        row("option is Alt", se + "key code 53 using {command down, option down}", {"Control+Mod1+Escape"});
        row("held in one script", QStringLiteral("tell application \"System Events\"\nkey down {command, shift}\n"
                                                  "keystroke \"z\"\nkey up {command, shift}\nkeystroke \"z\"\nend tell"),
            {"Shift+Control+Z", "z"});
        row("not on the layout", se + "keystroke \"é€ñ\"", {"eacute", "EuroSign", "ntilde"});
        row("beyond the keysym names", se + "keystroke \"😀ŵ\"", {"U0001F600", "wcircumflex"});
        row("layout after added keys", se + "keystroke \"ü€a\"", {"udiaeresis", "EuroSign", "a"});
    }

    void keys_reach_the_window()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, keys);
        window_->presses();
        const auto [status, error] = run_desktop_script(script);
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        QCOMPARE(window_->presses(keys.size()), keys);
    }

    // A spare opens the keyboard ahead while it waits: its keys are the same.
    void keys_from_a_keyboard_opened_ahead_data() { keys_reach_the_window_data(); }

    void keys_from_a_keyboard_opened_ahead()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, keys);
        QVERIFY(KeySender::for_session()->prepare());
        WarmServices::open();
        window_->presses();
        const auto [status, error] = run_desktop_script(script);
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        QCOMPARE(window_->presses(keys.size()), keys);
    }

    // Scripts one after another type through one virtual keyboard that outlives them: the
    // compositor and the window compile its keymap once, not once a script.
    void scripts_share_one_kept_keyboard()
    {
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        QCOMPARE(run_desktop_script(se + "keystroke \"q\""), std::make_pair(0, QString()));
        window_->presses(1);
        window_->take_keymaps();
        for (const char *text : {"q", "w", "z"})
            QCOMPARE(run_desktop_script(se + "keystroke \"" + text + "\""), std::make_pair(0, QString()));
        QCOMPARE(window_->presses(3), (QStringList{"q", "w", "z"}));
        QCOMPARE(window_->take_keymaps(), 0);
    }

    // A held key outlives the script that held it, as on a Mac, until a later `key up`; the
    // keys typed meanwhile carry it.
    void key_down_holds_across_scripts()
    {
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        window_->presses();
        QCOMPARE(run_desktop_script(se + "key down option").first, 0);
        QCOMPARE(run_desktop_script(se + "keystroke \"q\"").first, 0);
        QCOMPARE(run_desktop_script(se + "key down shift").first, 0);
        QCOMPARE(run_desktop_script(se + "key code 12").first, 0);
        QCOMPARE(run_desktop_script(se + "key up {option, shift}").first, 0);
        QCOMPARE(run_desktop_script(se + "keystroke \"q\"").first, 0);
        QCOMPARE(window_->presses(4), (QStringList{"Mod1+q", "Shift+Mod1+Q", "q"}));
    }

    // The help and the shortcut recorder tell the user where keys go.
    void route_names_the_virtual_keyboard()
    {
        QCOMPARE(QString::fromStdString(KeySender::session_route()),
                 QString::fromUtf8("Keys go to Wayland and XWayland windows through the compositor’s virtual keyboard."));
    }

    void errors_are_the_same_as_on_x11_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown key code") << QStringLiteral("tell application \"System Events\" to key code 999")
                                          << QStringLiteral("36:48: execution error: Key code 999 has no key on this system. (-50)\n");
        QTest::newRow("hold two characters")
            << QStringLiteral("tell application \"System Events\" to key down \"ab\"")
            << QString::fromUtf8("36:49: execution error: Can’t hold “ab”: give a modifier or one character. (-50)\n");
    }

    void errors_are_the_same_as_on_x11()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        const auto got = run_desktop_script(script);
        QCOMPARE(got.second, error);
        QCOMPARE(got.first, 1);
        QCOMPARE(window_->presses(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestWaylandKeys)
#include "tst_wayland_keys.moc"
