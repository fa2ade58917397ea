/*
 * Raises real SIGINT and SIGTERM in the test process and expects QuitSignalNotifier to turn them
 * into quit_requested, with the signal number as argument. Each test builds its notifier on the
 * stack, so its destructor must release the signals before the next test can have an active one.
 */
#include "app/quit_signal_notifier.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {
constexpr int SIGNAL_WAIT_MS = 10000;
}

class TestQuitSignal : public QObject {
    Q_OBJECT

private slots:
    void signal_becomes_quit_request_data()
    {
        QTest::addColumn<int>("signal_number");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("logout") << int(SIGTERM);
    }

    void signal_becomes_quit_request()
    {
        QFETCH(int, signal_number);
        QuitSignalNotifier notifier;
        // A failed check returns here, before raise() could end the whole test program through the
        // default action.
        QVERIFY(notifier.is_active());
        QSignalSpy spy(&notifier, &QuitSignalNotifier::quit_requested);

        // raise() returns only after the handler has run, so the zero count below does not depend
        // on timing.
        QCOMPARE(::raise(signal_number), 0);
        // Nothing is delivered inside the handler: only the event loop brings it.
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(SIGNAL_WAIT_MS));
        QCOMPARE(spy.at(0).at(0).toInt(), signal_number);
    }

    void each_signal_is_delivered()
    {
        QuitSignalNotifier notifier;
        QSignalSpy spy(&notifier, &QuitSignalNotifier::quit_requested);
        ::raise(SIGINT);
        ::raise(SIGTERM);
        // One spy.wait() could return after the first emission; this keeps running the event loop
        // until both have arrived.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, SIGNAL_WAIT_MS);
        QCOMPARE(spy.at(0).at(0).toInt(), int(SIGINT));
        QCOMPARE(spy.at(1).at(0).toInt(), int(SIGTERM));
    }

    void only_one_notifier_owns_the_signals()
    {
        QuitSignalNotifier first;
        const QuitSignalNotifier second;
        QVERIFY(first.is_active());
        QVERIFY(!second.is_active());
    }

    void handlers_are_installed_again_after_destruction()
    {
        { const QuitSignalNotifier gone; }
        struct sigaction current = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &current), 0);
        // Must be read before the next notifier installs its handler again.
        QVERIFY(current.sa_handler == SIG_DFL);

        QuitSignalNotifier again;
        QVERIFY(again.is_active());
        QSignalSpy spy(&again, &QuitSignalNotifier::quit_requested);
        ::raise(SIGTERM);
        QVERIFY(spy.wait(SIGNAL_WAIT_MS));
    }
};

QTEST_MAIN(TestQuitSignal)
#include "tst_quit_signal.moc"
