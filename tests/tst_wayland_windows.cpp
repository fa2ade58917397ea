#include "support/desktop_script.h"
#include "support/service_check.h"
#include "support/wayland_window_pair.h"
#include "support/headless_sway.h"

#include <QProcess>
#include <QtTest>

#include <memory>

// Scripts find, raise and ask about Wayland windows through a headless sway's window list.
class TestWaylandWindows : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<HeadlessSway> sway_;
    std::unique_ptr<WaylandWindowPair> windows_;

private slots:
    void initTestCase()
    {
        qunsetenv("KORVANE_OSA_DRY_RUN");
        sway_ = std::make_unique<HeadlessSway>();
        if (sway_->display().isEmpty())
            SERVICE_UNAVAILABLE(sway_->error());
        sway_->enter();
        qputenv("SWAYSOCK", QFile::encodeName(sway_->ipc_socket()));
        // No media player may answer `activate` first.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        windows_ = std::make_unique<WaylandWindowPair>();
        QVERIFY(windows_->open(QStringLiteral(WAYLAND_WINDOW)));
    }

    void cleanupTestCase()
    {
        windows_.reset();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("SWAYSOCK");
        sway_.reset();
    }

    void activate_brings_a_window_forward()
    {
        const auto [status, error] = run_desktop_script(QStringLiteral("tell application \"Alpha\" to activate"));
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        QVERIFY(WaylandWindowPair::becomes(windows_->alpha(), QStringLiteral("active")));
        QVERIFY(WaylandWindowPair::becomes(windows_->beta(), QStringLiteral("inactive")));
    }

    void frontmost_follows_the_focus()
    {
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        QString out;
        QCOMPARE(run_desktop_script(se + "set frontmost of process \"beta\" to true").first, 0);
        QVERIFY(WaylandWindowPair::becomes(windows_->beta(), QStringLiteral("active")));
        QCOMPARE(run_desktop_script(se + "frontmost of process \"beta\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("true"));
        QCOMPARE(run_desktop_script(se + "frontmost of process \"alpha\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("false"));
        QCOMPARE(run_desktop_script(se + "frontmost of process \"gamma\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("false"));
    }

    // Places and sizes come from sway's tree, title bar included; a set window floats at
    // exactly what was asked.
    void bounds_through_sway_data()
    {
        WaylandWindowPair::add_bounds_rows();
    }

    void bounds_through_sway()
    {
        WaylandWindowPair::check_bounds_row();
    }

    void screen_and_front_process_through_sway()
    {
        QString out;
        QCOMPARE(run_desktop_script(QStringLiteral("tell application \"Finder\" to get bounds of window of desktop"), &out),
                 std::make_pair(0, QString()));
        const QStringList numbers = out.split(QStringLiteral(", "));
        QCOMPARE(numbers.size(), 4);
        QVERIFY2(numbers[2].toInt() > 0 && numbers[3].toInt() > 0, qPrintable(out));

        QCOMPARE(run_desktop_script(QStringLiteral("tell application \"System Events\" to set frontmost of process \"alpha\" to true")).first, 0);
        QVERIFY(WaylandWindowPair::becomes(windows_->alpha(), QStringLiteral("active")));
        QCOMPARE(run_desktop_script(QStringLiteral("tell application \"System Events\" to get name of first process whose frontmost is true"), &out),
                 std::make_pair(0, QString()));
        QCOMPARE(out, QStringLiteral("wayland_window"));
    }

    // Off wlroots, a Wayland desktop shows its windows to no one: one line says so.
    void unlisted_wayland_windows_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("construct");
        QTest::newRow("bounds") << "tell application \"Alpha\" to get bounds of window 1" << "bounds of window";
        QTest::newRow("set bounds") << "tell application \"Alpha\" to set bounds of window 1 to {0, 0, 9, 9}"
                                    << "set bounds of window";
        QTest::newRow("frontmost") << "tell application \"System Events\" to set frontmost of process \"alpha\" to true"
                                   << "set frontmost of process";
        QTest::newRow("hide") << "tell application \"System Events\" to set visible of process \"alpha\" to false"
                              << "set visible of process";
    }

    void unlisted_wayland_windows()
    {
        QFETCH(QString, script);
        QFETCH(QString, construct);
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        const QByteArray sway = qgetenv("SWAYSOCK");
        qputenv("WAYLAND_DISPLAY", "no-such-compositor");
        qunsetenv("SWAYSOCK");
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        const auto [status, error] = run_desktop_script(script);
        qputenv("WAYLAND_DISPLAY", display);
        qputenv("SWAYSOCK", sway);
        qunsetenv("XDG_CURRENT_DESKTOP");
        QCOMPARE(status, 1);
        QVERIFY2(error.endsWith(QString::fromUtf8("“%1” is not supported for Wayland windows on GNOME: it shows no other "
                                                  "program its windows (X applications' windows work). (-1708)\n")
                                    .arg(construct)),
                 qPrintable(error));
    }

    void no_such_window_is_an_error()
    {
        WaylandWindowPair::check_no_such_window();
    }

    // Last: the hidden window stays in sway's scratchpad.
    void hide_takes_the_windows_away()
    {
        WaylandWindowPair::check_alpha_hidden();
    }
};

QTEST_GUILESS_MAIN(TestWaylandWindows)
#include "tst_wayland_windows.moc"
