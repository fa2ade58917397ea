/*
 * Runs AppleScript statements through run_desktop_script and checks what they do to two windows,
 * alpha and beta. initTestCase starts the compositor, enters it and then opens the pair, which the
 * tests share, so window state left by one test is there for the next.
 */
#include "support/desktop_script.h"
#include "support/headless_kwin.h"
#include "support/service_check.h"
#include "support/wayland_window_pair.h"

#include <QProcess>
#include <QtTest>

#include <memory>

// On KDE Plasma's Wayland session, scripts find, raise, place and hide windows through KWin's
// scripting: here a real KWin with no screen and two windows of our own.
class TestKWinWindows : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<HeadlessKWin> kwin_;
    std::unique_ptr<WaylandWindowPair> windows_;

private slots:
    void initTestCase()
    {
        // Both variables are dropped before anything starts, so values inherited from the calling
        // shell cannot steer the scripts.
        qunsetenv("KORVANE_OSA_DRY_RUN");
        qunsetenv("SWAYSOCK");
        kwin_ = std::make_unique<HeadlessKWin>();
        // An empty display name is taken to mean that KWin did not come up, and its error text is
        // reported.
        if (kwin_->display().isEmpty())
            SERVICE_UNAVAILABLE(kwin_->error());
        kwin_->enter();
        windows_ = std::make_unique<WaylandWindowPair>();
        QVERIFY(windows_->open(QStringLiteral(WAYLAND_WINDOW)));
    }

    void cleanupTestCase()
    {
        // The windows go before the compositor they are shown on.
        windows_.reset();
        kwin_.reset();
    }

    void activate_and_frontmost_follow_the_focus()
    {
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        const auto [status, error] = run_desktop_script(QStringLiteral("tell application \"Alpha\" to activate"));
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        QVERIFY(WaylandWindowPair::becomes(windows_->alpha(), QStringLiteral("active")));
        // Raising one window must also take the focus from the other.
        QVERIFY(WaylandWindowPair::becomes(windows_->beta(), QStringLiteral("inactive")));

        QString out;
        QCOMPARE(run_desktop_script(se + "set frontmost of process \"beta\" to true"), std::make_pair(0, QString()));
        QVERIFY(WaylandWindowPair::becomes(windows_->beta(), QStringLiteral("active")));
        QCOMPARE(run_desktop_script(se + "frontmost of process \"beta\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("true"));
        QCOMPARE(run_desktop_script(se + "frontmost of process \"alpha\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("false"));
        QCOMPARE(run_desktop_script(se + "get name of first process whose frontmost is true", &out), std::make_pair(0, QString()));
        // The process answers with wayland_window, not with the name beta used to address it.
        QCOMPARE(out, QStringLiteral("wayland_window"));
    }

    void bounds_through_kwin_data()
    {
        WaylandWindowPair::add_bounds_rows();
    }

    void bounds_through_kwin()
    {
        WaylandWindowPair::check_bounds_row();
    }

    void screen_through_kwin()
    {
        QString out;
        QCOMPARE(run_desktop_script(QStringLiteral("tell application \"Finder\" to get bounds of window of desktop"), &out),
                 std::make_pair(0, QString()));
        // Left, top, right and bottom; with the origin at 0, 0 the last two equal the screen size.
        QCOMPARE(out, QStringLiteral("0, 0, 1024, 768"));
    }

    void no_such_window_is_an_error()
    {
        WaylandWindowPair::check_no_such_window();
    }

    // Last: a hidden window is minimized, and a minimized window is no one's window 1.
    void hide_minimizes_the_windows()
    {
        // Qt Test runs slots in the order of their declaration, which is what keeps this one last.
        WaylandWindowPair::check_alpha_hidden();
    }
};

// Creates a QCoreApplication, so the test process needs no display before KWin is running.
QTEST_GUILESS_MAIN(TestKWinWindows)
#include "tst_kwin_windows.moc"
