// Connections opened ahead (as the warm runner's spare does while it waits) that lose their
// service meanwhile: the bus is opened again once, and a lost X display is a script error,
// never the end of the process.
#include "action_error.h"
#include "dbus/dbus_session.h"
#include "support/service_check.h"
#include "support/desktop_session.h"
#include "support/fake_notifications.h"
#include "x11/x_keyboard.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

// Each test starts its own service, opens a connection to it, ends the service and then uses that
// same connection.
class TestOsaWarm : public QObject {
    Q_OBJECT

    static bool start_bus(QProcess &daemon, const QString &address)
    {
        // With --nofork the daemon stays the process that QProcess holds, so kill() reaches it.
        // The printed address is the sign that it is listening.
        daemon.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                      QStringLiteral("--address=") + address});
        if (!daemon.waitForStarted(10000))
            return false;
        // Ends when a full line has arrived, or when waiting fails because the daemon exited or
        // stayed silent for ten seconds.
        while (!daemon.canReadLine() && daemon.waitForReadyRead(10000)) {
        }
        return daemon.canReadLine();
    }

private slots:
    void bus_that_went_away_is_opened_again()
    {
        QTemporaryDir folder;
        // A fixed path lets the second daemon take the address that the session and the
        // environment already hold.
        const QString address = QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("bus"));
        QProcess first;
        if (!start_bus(first, address))
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon could not start"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        DBusSession session;
        QVERIFY(session.open());
        first.kill();
        first.waitForFinished(5000);
        // A killed daemon does not clean up after itself, so its socket file is removed to leave
        // the path free for the second one.
        QFile::remove(folder.filePath(QStringLiteral("bus")));
        QProcess second;
        QVERIFY(start_bus(second, address));
        QDBusConnection fakes = QDBusConnection::connectToBus(address, QStringLiteral("warm-fakes"));
        FakeNotifications notifications;
        QVERIFY(fakes.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications));
        QVERIFY(fakes.registerService(QStringLiteral("org.freedesktop.Notifications")));
        // The call blocks until the fake, served by this thread's event loop, answers.
        std::atomic<int> outcome{0};
        std::thread caller([&] {
            try {
                session.notify("Korvane", "Title", "after the restart");
                outcome = 1;
            } catch (const ActionError &) {
                // An exception leaving a thread's function would end the process, so a failure is
                // turned into the value 2 and checked on the main thread.
                outcome = 2;
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(outcome != 0, 20000);
        caller.join();
        QCOMPARE(outcome.load(), 1);
        // Exactly one entry shows that reopening the bus did not send the note twice.
        QCOMPARE(notifications.shown, QStringList{QStringLiteral("Korvane|Title|after the restart")});
        QDBusConnection::disconnectFromBus(QStringLiteral("warm-fakes"));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        second.kill();
        second.waitForFinished(5000);
    }

    void lost_display_is_an_error_not_an_exit()
    {
        DesktopSession desktop(false);
        if (!desktop.ok())
            SERVICE_UNAVAILABLE(desktop.error());
        qputenv("DISPLAY", desktop.display().toUtf8());
        XKeyboard keyboard;
        // The connection has to exist before the server ends, otherwise typing would fail on
        // connecting and not on a lost display.
        QVERIFY(keyboard.prepare());
        desktop.end_x_server();
        // Xlib by default exits the process when its connection breaks, which would take the test
        // run with it. The loss has to arrive here as an ActionError.
        QVERIFY_THROWS_EXCEPTION(ActionError, keyboard.type_text("a", {}));
        qunsetenv("DISPLAY");
    }
};

QTEST_MAIN(TestOsaWarm)
#include "tst_osa_warm.moc"
