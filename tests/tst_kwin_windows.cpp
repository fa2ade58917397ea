#include "osa_commands.h"
#include "support/headless_kwin.h"
#include "support/service_check.h"

#include <QProcess>
#include <QtTest>

#include <memory>
#include <sstream>

// On KDE Plasma's Wayland session, scripts find, raise, place and hide windows through KWin's
// scripting: here a real KWin with no screen and two windows of our own.
class TestKWinWindows : public QObject {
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

    std::unique_ptr<HeadlessKWin> kwin_;
    QProcess alpha_;
    QProcess beta_;

private slots:
    void initTestCase()
    {
        qunsetenv("KORVANE_OSA_DRY_RUN");
        qunsetenv("SWAYSOCK");
        kwin_ = std::make_unique<HeadlessKWin>();
        if (kwin_->display().isEmpty())
            SERVICE_UNAVAILABLE(kwin_->error());
        kwin_->enter();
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
        kwin_.reset();
    }

    void activate_and_frontmost_follow_the_focus()
    {
        const QString se = QStringLiteral("tell application \"System Events\" to ");
        const auto [status, error] = run(QStringLiteral("tell application \"Alpha\" to activate"));
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        QVERIFY(becomes(alpha_, QStringLiteral("active")));
        QVERIFY(becomes(beta_, QStringLiteral("inactive")));

        QString out;
        QCOMPARE(run(se + "set frontmost of process \"beta\" to true"), std::make_pair(0, QString()));
        QVERIFY(becomes(beta_, QStringLiteral("active")));
        QCOMPARE(run(se + "frontmost of process \"beta\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("true"));
        QCOMPARE(run(se + "frontmost of process \"alpha\"", &out).first, 0);
        QCOMPARE(out, QStringLiteral("false"));
        QCOMPARE(run(se + "get name of first process whose frontmost is true", &out), std::make_pair(0, QString()));
        QCOMPARE(out, QStringLiteral("wayland_window"));
    }

    void bounds_through_kwin_data()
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

    void bounds_through_kwin()
    {
        QFETCH(QString, set);
        QFETCH(QString, get);
        QFETCH(QString, expected);
        const auto [status, error] = run(set);
        QCOMPARE(error, QString());
        QCOMPARE(status, 0);
        // The window takes its new size when its program answers KWin.
        QString out;
        QTRY_COMPARE_WITH_TIMEOUT((run(get, &out), out), expected, 10000);
    }

    void screen_through_kwin()
    {
        QString out;
        QCOMPARE(run(QStringLiteral("tell application \"Finder\" to get bounds of window of desktop"), &out),
                 std::make_pair(0, QString()));
        QCOMPARE(out, QStringLiteral("0, 0, 1024, 768"));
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

    // Last: a hidden window is minimized, and a minimized window is no one's window 1.
    void hide_minimizes_the_windows()
    {
        QCOMPARE(run(QStringLiteral("tell application \"System Events\" to set visible of process \"alpha\" to false")),
                 std::make_pair(0, QString()));
        const auto [status, error] = run(QStringLiteral("tell application \"Alpha\" to get bounds of window 1"));
        QCOMPARE(status, 1);
        QVERIFY2(error.contains(QStringLiteral("it has no window on this display")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestKWinWindows)
#include "tst_kwin_windows.moc"
