#include "osa_commands.h"
#include "support/service_check.h"
#include "support/headless_sway.h"

#include <QProcess>
#include <QtTest>

#include <memory>
#include <sstream>

// Scripts find, raise and ask about Wayland windows through a headless sway's window list.
class TestWaylandWindows : public QObject {
    Q_OBJECT

private:
    static std::pair<int, QString> run(const QString &script, QString *out = nullptr)
    {
        std::ostringstream printed;
        std::ostringstream err;
        const int status = osascript_main({"-e", script.toStdString()}, printed, err);
        if (out)
            *out = QString::fromStdString(printed.str()).trimmed();
        return {status, QString::fromStdString(err.str())};
    }

    // Waits for the window to say it has (or lost) the focus; its last word counts.
    static bool becomes(QProcess &window, const QString &state)
    {
        QElapsedTimer waited;
        waited.start();
        QString last;
        while (waited.elapsed() < 15000) {
            while (window.canReadLine())
                last = QString::fromUtf8(window.readLine()).trimmed();
            if (last == state)
                return true;
            window.waitForReadyRead(100);
        }
        return false;
    }

    std::unique_ptr<HeadlessSway> sway_;
    QProcess alpha_;
    QProcess beta_;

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
        alpha_.start(QStringLiteral(WAYLAND_WINDOW), {QStringLiteral("alpha")});
        QVERIFY(becomes(alpha_, QStringLiteral("active")));
        beta_.start(QStringLiteral(WAYLAND_WINDOW), {QStringLiteral("beta")});
        QVERIFY(becomes(beta_, QStringLiteral("active")));
        QVERIFY(becomes(alpha_, QStringLiteral("inactive")));
    }

    void cleanupTestCase()
    {
        for (QProcess *window : {&alpha_, &beta_}) {
            window->kill();
            window->waitForFinished(5000);
        }
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("SWAYSOCK");
        sway_.reset();
    }

    void activate_brings_a_window_forward()
    {
        const auto [status, error] = run(QStringLiteral("tell application \"Alpha\" to activate"));
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        QVERIFY(becomes(alpha_, QStringLiteral("active")));
        QVERIFY(becomes(beta_, QStringLiteral("inactive")));
    }

    void frontmost_follows_the_focus()
    {
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        QString out;
        QCOMPARE(run(se + "set frontmost of process \"beta\" to true").first, 0);
        QVERIFY(becomes(beta_, QStringLiteral("active")));
        QCOMPARE(run(se + "frontmost of process \"beta\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("true"));
        QCOMPARE(run(se + "frontmost of process \"alpha\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("false"));
        QCOMPARE(run(se + "frontmost of process \"gamma\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("false"));
    }

    // Places and sizes come from sway's tree, title bar included; a set window floats at
    // exactly what was asked.
    void bounds_through_sway_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("get");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bounds of the application's front window")
            << "tell application \"Alpha\" to set bounds of front window to {100, 80, 500, 380}"
            << "tell application \"Alpha\" to get bounds of front window" << "100, 80, 500, 380";
        QTest::newRow("position and size of a process's window")
            << "tell application \"System Events\" to tell process \"beta\"\ntell window 1\n"
               "set position to {40, 30}\nset size to {320, 200}\nend tell\nend tell"
            << "tell application \"System Events\" to tell process \"beta\"\nset p to position of window 1\n"
               "set s to size of window 1\nend tell\nreturn p & s"
            << "40, 30, 320, 200";
    }

    void bounds_through_sway()
    {
        QFETCH(QString, set);
        QFETCH(QString, get);
        QFETCH(QString, expected);
        const auto [status, error] = run(set);
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        // The window takes its new size when its program answers sway.
        QString out;
        QTRY_COMPARE_WITH_TIMEOUT((run(get, &out), out), expected, 10000);
    }

    void screen_and_front_process_through_sway()
    {
        QString out;
        QCOMPARE(run(QStringLiteral("tell application \"Finder\" to get bounds of window of desktop"), &out),
                 std::make_pair(0, QString()));
        const QStringList numbers = out.split(QStringLiteral(", "));
        QCOMPARE(numbers.size(), 4);
        QVERIFY2(numbers[2].toInt() > 0 && numbers[3].toInt() > 0, qPrintable(out));

        QCOMPARE(run(QStringLiteral("tell application \"System Events\" to set frontmost of process \"alpha\" to true")).first, 0);
        QVERIFY(becomes(alpha_, QStringLiteral("active")));
        QCOMPARE(run(QStringLiteral("tell application \"System Events\" to get name of first process whose frontmost is true"), &out),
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
        const auto [status, error] = run(script);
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
        const auto [status, error] = run(
            QStringLiteral("tell application \"System Events\" to set frontmost of process \"gamma\" to true"));
        QCOMPARE(status, 1);
        QVERIFY2(error.endsWith(QString::fromUtf8(
                     "execution error: Can’t set frontmost of process \"gamma\": it has no window on this display. (-1728)\n")),
                 qPrintable(error));
    }

    // Last: the hidden window stays in sway's scratchpad.
    void hide_takes_the_windows_away()
    {
        QCOMPARE(run(QStringLiteral("tell application \"System Events\" to set visible of process \"alpha\" to false")),
                 std::make_pair(0, QString()));
        const auto [status, error] = run(QStringLiteral("tell application \"Alpha\" to get bounds of window 1"));
        QCOMPARE(status, 1);
        QVERIFY2(error.contains(QStringLiteral("it has no window on this display")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestWaylandWindows)
#include "tst_wayland_windows.moc"
