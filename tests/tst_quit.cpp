#include "app/global_quit_interceptor.h"
#include "app/quit_target.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QtTest>

namespace {

class FakeController : public QObject, public QuitTarget {
public:
    QObject *quit_context() override { return this; }
    bool has_open_editors() const override { return editors_open; }
    bool main_window_hidden_or_minimised() const override { return window_hidden; }
    void request_quit() override { ++*quit_requests; }
    void restore_window() override { ++*restores; }

    bool editors_open = false;
    bool window_hidden = false;
    // Outside the object, so a call after its death would still be seen.
    int *quit_requests = nullptr;
    int *restores = nullptr;
};

}

class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void allow_quit_flag();
    void decisions_data();
    void decisions();
    void deferred_call_dies_with_controller();
    void swallowed_quit_never_reaches_the_application();

private:
    int quit_requests_ = 0;
    int restores_ = 0;
};

void TestQuit::init()
{
    qApp->setProperty(ALLOW_QUIT_PROPERTY, QVariant());
    quit_requests_ = 0;
    restores_ = 0;
}

void TestQuit::allow_quit_flag()
{
    QVERIFY(!quit_allowed());
    qApp->setProperty(ALLOW_QUIT_PROPERTY, false);
    QVERIFY(!quit_allowed());
    set_quit_allowed();
    QVERIFY(quit_allowed());
}

void TestQuit::decisions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allow_quit");
    QTest::addColumn<bool>("editors_open");
    QTest::addColumn<bool>("window_hidden");
    QTest::addColumn<bool>("swallowed");
    QTest::addColumn<int>("quit_requests");
    QTest::addColumn<int>("restores");

    const int quit = QEvent::Quit;
    const int activate = QEvent::ApplicationActivate;
    QTest::newRow("quit, no editor: goes ahead unasked") << quit << false << false << true << false << 0 << 0;
    QTest::newRow("quit, editors open: swallowed and asked") << quit << false << true << false << true << 1 << 0;
    QTest::newRow("quit, editors open, window hidden: asked") << quit << false << true << true << true << 1 << 0;
    QTest::newRow("quit after the decision: passes") << quit << true << true << false << false << 0 << 0;
    QTest::newRow("quit allowed, no editor: passes") << quit << true << false << false << false << 0 << 0;
    QTest::newRow("activate, window hidden: restored") << activate << false << false << true << false << 0 << 1;
    QTest::newRow("activate, window hidden, editor open: left") << activate << false << true << true << false << 0 << 0;
    QTest::newRow("activate, window showing: left") << activate << false << false << false << false << 0 << 0;
    QTest::newRow("activate, window showing, editor open: left") << activate << false << true << false << false << 0 << 0;
    QTest::newRow("other event: ignored") << int(QEvent::Close) << false << true << true << false << 0 << 0;
    QTest::newRow("deactivate: ignored") << int(QEvent::ApplicationDeactivate) << false << false << true << false << 0 << 0;
}

void TestQuit::decisions()
{
    QFETCH(int, type);
    QFETCH(bool, allow_quit);
    QFETCH(bool, editors_open);
    QFETCH(bool, window_hidden);
    QFETCH(bool, swallowed);
    QFETCH(int, quit_requests);
    QFETCH(int, restores);

    if (allow_quit)
        set_quit_allowed();
    FakeController ctrl;
    ctrl.editors_open = editors_open;
    ctrl.window_hidden = window_hidden;
    ctrl.quit_requests = &quit_requests_;
    ctrl.restores = &restores_;
    GlobalQuitInterceptor interceptor(&ctrl);

    QEvent event(static_cast<QEvent::Type>(type));
    QCOMPARE(interceptor.eventFilter(qApp, &event), swallowed);
    // Nothing runs inside the event's own delivery.
    QCOMPARE(quit_requests_, 0);
    QCOMPARE(restores_, 0);

    QCoreApplication::processEvents();
    QCOMPARE(quit_requests_, quit_requests);
    QCOMPARE(restores_, restores);
}

void TestQuit::deferred_call_dies_with_controller()
{
    auto *ctrl = new FakeController;
    ctrl->editors_open = true;
    ctrl->window_hidden = true;
    ctrl->quit_requests = &quit_requests_;
    ctrl->restores = &restores_;
    GlobalQuitInterceptor interceptor(ctrl);
    QEvent quit(QEvent::Quit);
    QVERIFY(interceptor.eventFilter(qApp, &quit));
    delete ctrl;
    QCoreApplication::processEvents();
    QCOMPARE(quit_requests_, 0);
}

void TestQuit::swallowed_quit_never_reaches_the_application()
{
    FakeController ctrl;
    ctrl.editors_open = true;
    ctrl.quit_requests = &quit_requests_;
    ctrl.restores = &restores_;
    GlobalQuitInterceptor interceptor(&ctrl);
    qApp->installEventFilter(&interceptor);

    // The application's own quit handling closes every window first.
    QWidget window;
    window.show();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    qApp->removeEventFilter(&interceptor);

    QVERIFY(window.isVisible());
    QTRY_COMPARE(quit_requests_, 1);
}

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
