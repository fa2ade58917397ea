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

    void no_such_window_is_an_error()
    {
        const auto [status, error] = run(
            QStringLiteral("tell application \"System Events\" to set frontmost of process \"gamma\" to true"));
        QCOMPARE(status, 1);
        QVERIFY2(error.endsWith(QString::fromUtf8(
                     "execution error: Can’t set frontmost of process \"gamma\": it has no window on this display. (-1728)\n")),
                 qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestWaylandWindows)
#include "tst_wayland_windows.moc"
