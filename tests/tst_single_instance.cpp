#include "app/single_instance.h"
#include "support/private_session_bus.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void second_start_brings_the_first_forward();
    void name_is_free_again_once_the_first_ends();
    void nobody_running_means_no_answer();
    void without_a_bus_every_start_runs();

private:
    QDBusConnection connection(const QString &name);

    std::unique_ptr<PrivateSessionBus> bus_;
    QStringList connections_;
};

void TestSingleInstance::initTestCase()
{
    bus_ = std::make_unique<PrivateSessionBus>();
    if (bus_->address().isEmpty())
        QSKIP("dbus-daemon could not be started");
}

void TestSingleInstance::cleanup()
{
    for (const QString &name : std::as_const(connections_))
        QDBusConnection::disconnectFromBus(name);
    connections_.clear();
}

QDBusConnection TestSingleInstance::connection(const QString &name)
{
    connections_ << name;
    return QDBusConnection::connectToBus(bus_->address(), name);
}

void TestSingleInstance::second_start_brings_the_first_forward()
{
    SingleInstance first(connection("first"));
    QVERIFY(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activation_requested);

    SingleInstance second(connection("second"));
    QVERIFY(!second.claim());
    QVERIFY(second.running_elsewhere());
    QVERIFY(!first.running_elsewhere());
    QVERIFY(second.ask_running_to_show());
    QTRY_COMPARE(activations.count(), 1);
}

void TestSingleInstance::name_is_free_again_once_the_first_ends()
{
    {
        SingleInstance first(connection("first"));
        QVERIFY(first.claim());
    }
    SingleInstance later(connection("later"));
    QVERIFY(later.claim());
}

void TestSingleInstance::nobody_running_means_no_answer()
{
    SingleInstance lone(connection("lone"));
    QVERIFY(!lone.running_elsewhere());
    QVERIFY(!lone.ask_running_to_show());
}

void TestSingleInstance::without_a_bus_every_start_runs()
{
    SingleInstance offline(QDBusConnection(QStringLiteral("never connected")));
    QVERIFY(!offline.claim());
    QVERIFY(!offline.running_elsewhere());
    QVERIFY(!offline.ask_running_to_show());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
