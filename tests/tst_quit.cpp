/*
 * Follows a quit request from a menu, tray item, application event or Unix signal until the event
 * loop ends, and checks what becomes of the open mapping editors. One group of tests feeds events
 * to GlobalQuitInterceptor with a fake target that counts calls. The rest build a real
 * AppController on a temporary home with fake MIDI, and a ModalAnswerer clicks the modal question.
 * That answerer has to exist before the question opens, because the call that asks blocks until
 * the box closes. Permission to quit is a property on qApp, shared by the whole process, so it is
 * cleared before every row.
 */
#include "app/app_controller.h"
#include "app/global_quit_interceptor.h"
#include "app/native_tray_helper.h"
#include "app/quit_signal_notifier.h"
#include "app/quit_target.h"
#include "support/fake_midi_system.h"
#include "support/fake_script_tools.h"
#include "support/modal_answerer.h"
#include "support/test_controller.h"
#include "support/test_support.h"
#include "app/drafts.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "utils/console.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// A quit target without logic: the two flags feed the interceptor's decision, and each action adds
// one to a counter. The counter pointers start null and are followed unchecked, so a test sets
// them before it delivers an event.
class FakeController : public QObject, public QuitTarget {
public:
    // Returning the object itself ties postponed calls to its lifetime; the test that deletes the
    // controller expects them to vanish with it.
    QObject *quit_context() override { return this; }
    bool has_open_editors() const override { return editors_open; }
    bool main_window_hidden_or_minimised() const override { return window_hidden; }
    void request_quit() override { ++*quit_requests; }
    void quit_now() override { ++*quits; }
    void restore_window() override { ++*restores; }

    bool editors_open = false;
    bool window_hidden = false;
    // Outside the object, so a call after its death would still be seen.
    int *quit_requests = nullptr;
    int *quits = nullptr;
    int *restores = nullptr;
};

// Zero is also QMessageBox::NoButton, so it can share an int column with the real button values
// and collide with none of them.
constexpr int ESCAPE = 0;
// Exit codes of the event loop when the test, not the program, ended it.
constexpr int STILL_RUNNING = 7;
// Set by the 30 second guard timers. No row expects it, so a loop that would run for ever ends as
// a failed comparison.
constexpr int HUNG = 99;

// WriteOnly truncates, so a second call replaces the whole profile; the last test uses that to
// change a mapping behind the drafts' back. The function is void because QVERIFY leaves with a
// plain return.
void write_profile(const Json &profile)
{
    QFile file(PROFILE_PATH());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(profile.dump(4)));
}

// Gives the raw bytes, so that a comparison before and after also notices a rewrite that only
// changes the layout. A file that cannot be opened reads as empty.
QByteArray profile_bytes()
{
    QFile file(PROFILE_PATH());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList stored_names()
{
    // With exceptions off, broken JSON gives a discarded value instead of a throw. That value is
    // not an object, so the result is an empty list, the same as for a missing profile.
    const Json profile = Json::parse(profile_bytes().toStdString(), nullptr, false);
    QStringList names;
    if (profile.is_object() && profile.contains("mappings"))
        for (const Json &record : profile["mappings"])
            names << record_text(record, "name");
    return names;
}

// Keeps the order of open_dialogs, which lets the tests take index 0 as the editor opened first. A
// dialog of another type would show up as a null entry instead of being skipped, so the indexes
// still match.
QList<MappingEditorDialog *> editors_of(const AppController &controller)
{
    QList<MappingEditorDialog *> editors;
    for (const OpenDialog &entry : controller.open_dialogs)
        editors << dynamic_cast<MappingEditorDialog *>(entry.dialog);
    return editors;
}

// What the quit question looked like when it was answered.
struct Question {
    QString title;
    QString text;
    // Not owned. It is compared as an address only, since the editor it points to may be closed by
    // the time the test looks.
    QWidget *parent = nullptr;
    QMessageBox::StandardButtons buttons;
    // True only if the window was neither hidden nor minimised at that moment.
    bool window_visible = false;
};

// Answers the next quit question with `answer` (ESCAPE: the Escape key).
std::unique_ptr<ModalAnswerer> answer_question(int answer, Question *seen, const MainWindow *window)
{
    // Captures the number and the two pointers by value, so `seen` and the window have to outlive
    // the returned answerer. The tests declare both before it.
    return std::make_unique<ModalAnswerer>([=](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A modal that is not a message box is closed so that the blocked caller can return.
        // `seen` then stays at its defaults, and the title check in answers() fails.
        if (!box) {
            modal->close();
            return;
        }
        *seen = {box->windowTitle(), box->text(), box->parentWidget(), box->standardButtons(),
                 window->isVisible() && !window->isMinimized()};
        // The question is recorded before it is answered, because the click lets the quit go on
        // and may change the very windows being looked at.
        if (answer == ESCAPE)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
    });
}

}

// Qt Test runs init() and cleanup() around each data row, not once per slot, so no row sees files
// or counters from the one before.
class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void allow_quit_flag();
    void decisions_data();
    void decisions();
    void deferred_call_dies_with_controller();
    void swallowed_quit_never_reaches_the_application();

    void no_editor_quits_without_asking();
    void answers_data();
    void answers();
    void cancel_then_save_asks_again();
    void restore_data();
    void restore();
    void quit_ends_the_event_loop_data();
    void quit_ends_the_event_loop();
    void quit_that_cannot_ask_keeps_drafts_data();
    void quit_that_cannot_ask_keeps_drafts();
    void drafts_round_trip_data();
    void drafts_round_trip();
    void draft_goes_back_to_its_mapping_only_when_unchanged();

private:
    std::unique_ptr<AppController> controller_with_two_new_editors();
    void trigger(const QString &source, AppController &controller);

    // FakeController counts through pointers to these three, so they can still be read after it
    // has been deleted.
    int quit_requests_ = 0;
    int quits_ = 0;
    int restores_ = 0;
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<FakeScriptTools> tools_;
    // Handed to every controller a test makes, so the two controllers of a draft test, before and
    // after the restart, get the same fake.
    std::shared_ptr<FakeMidiSystem> midi_system_;
};

void TestQuit::init()
{
    // An invalid QVariant removes the dynamic property. Without this, a row that ended with
    // permission to quit would let the next row's quit pass without a question.
    qApp->setProperty(ALLOW_QUIT_PROPERTY, QVariant());
    quit_requests_ = 0;
    quits_ = 0;
    restores_ = 0;
    home_ = std::make_unique<TempHome>();
    tools_ = std::make_unique<FakeScriptTools>();
    midi_system_ = std::make_shared<FakeMidiSystem>();
}

void TestQuit::cleanup()
{
    // The reverse of the order in init(), so the tools go while the temporary home still exists.
    tools_.reset();
    home_.reset();
}

// Builds the state most tests start from: one stored mapping, two editors holding text that is not
// saved, and a hidden main window. A later save should give Existing, First, Second; a discard
// should leave the profile as written here.
std::unique_ptr<AppController> TestQuit::controller_with_two_new_editors()
{
    write_profile(Json{{"mappings", Json::array({Json{{"name", "Existing"}, {"type", "NOTE ON"},
                                                      {"trigger", 1}, {"script", "beep"}}})}});
    auto controller = make_test_controller(midi_system_);
    // Each call returns with its editor still open, so after the second one open_dialogs holds two
    // entries in the order of the calls.
    controller->add_mapping();
    controller->add_mapping();
    const QList<MappingEditorDialog *> editors = editors_of(*controller);
    editors[0]->name_input->setText(QStringLiteral("First"));
    editors[0]->trigger_input->setText(QStringLiteral("36"));
    editors[1]->name_input->setText(QStringLiteral("Second"));
    editors[1]->trigger_input->setText(QStringLiteral("37"));
    // Hidden on purpose: answers() then checks that asking the question brings the window back.
    controller->window->hide();
    return controller;
}

// Every way a quit request reaches the controller.
void TestQuit::trigger(const QString &source, AppController &controller)
{
    // The direct request asks its question inside this call. The event route only queues the
    // request, so its question comes up after this function has returned and the caller has to let
    // the event loop run.
    if (source == "request") {
        controller.request_quit();
    } else if (source == "tray") {
        controller.tray_helper->quit_item->trigger();
    } else {
        // Any other name, "quit event" in the rows, lands here. The interceptor is gone at the end
        // of the block, yet the queued request still runs, because it depends on the controller
        // and not on the interceptor.
        GlobalQuitInterceptor interceptor(&controller);
        qApp->installEventFilter(&interceptor);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        qApp->removeEventFilter(&interceptor);
    }
}

// Covers the three states of the property: missing, as init() leaves it, present but false, and
// set. The first two both mean that quitting is not allowed.
void TestQuit::allow_quit_flag()
{
    QVERIFY(!quit_allowed());
    qApp->setProperty(ALLOW_QUIT_PROPERTY, false);
    QVERIFY(!quit_allowed());
    set_quit_allowed();
    QVERIFY(quit_allowed());
}

// The first four columns are what the interceptor sees, the last four what it should do. A quit
// event is swallowed in every row and becomes either one request_quit() or one quit_now(); an
// activation is passed on in every row and at most restores the window.
void TestQuit::decisions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allow_quit");
    QTest::addColumn<bool>("editors_open");
    QTest::addColumn<bool>("window_hidden");
    QTest::addColumn<bool>("swallowed");
    QTest::addColumn<int>("quit_requests");
    QTest::addColumn<int>("quits");
    QTest::addColumn<int>("restores");

    // A quit that goes ahead is taken over: the toolkit's own would stop at a window
    // that refuses to close.
    const int quit = QEvent::Quit;
    const int activate = QEvent::ApplicationActivate;
    // Read across: a quit event, permission not given, no editor, window hidden; expected are
    // swallowed, 0 requests, 1 immediate quit and 0 restores.
    QTest::newRow("quit, no editor: goes ahead unasked") << quit << false << false << true << true << 0 << 1 << 0;
    QTest::newRow("quit, editors open: swallowed and asked") << quit << false << true << false << true << 1 << 0 << 0;
    QTest::newRow("quit, editors open, window hidden: asked") << quit << false << true << true << true << 1 << 0 << 0;
    // Permission outranks open editors. The same state without it, two rows up, ends in a request
    // instead of an immediate quit.
    QTest::newRow("quit after the decision: goes ahead") << quit << true << true << false << true << 0 << 1 << 0;
    QTest::newRow("quit allowed, no editor: goes ahead") << quit << true << false << false << true << 0 << 1 << 0;
    QTest::newRow("activate, window hidden: restored") << activate << false << false << true << false << 0 << 0 << 1;
    // An open editor holds the restore back on activation, while the tray item in restore_data()
    // shows the window even then.
    QTest::newRow("activate, window hidden, editor open: left") << activate << false << true << true << false << 0 << 0 << 0;
    QTest::newRow("activate, window showing: left") << activate << false << false << false << false << 0 << 0 << 0;
    QTest::newRow("activate, window showing, editor open: left") << activate << false << true << false << false << 0 << 0 << 0;
    // Editors are open and the window is hidden, the states that make quit and activation events
    // act, so only the event type can explain that nothing happens here.
    QTest::newRow("other event: ignored") << int(QEvent::Close) << false << true << true << false << 0 << 0 << 0;
    QTest::newRow("deactivate: ignored") << int(QEvent::ApplicationDeactivate) << false << false << true << false << 0 << 0 << 0;
}

void TestQuit::decisions()
{
    QFETCH(int, type);
    QFETCH(bool, allow_quit);
    QFETCH(bool, editors_open);
    QFETCH(bool, window_hidden);
    QFETCH(bool, swallowed);
    QFETCH(int, quit_requests);
    QFETCH(int, quits);
    QFETCH(int, restores);

    // Has to come before the event is filtered, as the interceptor's choice depends on the
    // permission at that time.
    if (allow_quit)
        set_quit_allowed();
    FakeController ctrl;
    ctrl.editors_open = editors_open;
    ctrl.window_hidden = window_hidden;
    ctrl.quit_requests = &quit_requests_;
    ctrl.quits = &quits_;
    ctrl.restores = &restores_;
    GlobalQuitInterceptor interceptor(&ctrl);

    QEvent event(static_cast<QEvent::Type>(type));
    // The filter is called directly instead of being installed, so the row tests the decision
    // alone and QApplication does not handle the event as well.
    QCOMPARE(interceptor.eventFilter(qApp, &event), swallowed);
    // Nothing runs inside the event's own delivery.
    QCOMPARE(quit_requests_, 0);
    QCOMPARE(restores_, 0);

    // Runs whatever the filter queued. All three counters are compared, so an extra action fails
    // the row just like a missing one.
    QCoreApplication::processEvents();
    QCOMPARE(quit_requests_, quit_requests);
    QCOMPARE(quits_, quits);
    QCOMPARE(restores_, restores);
}

void TestQuit::deferred_call_dies_with_controller()
{
    auto *ctrl = new FakeController;
    ctrl->editors_open = true;
    ctrl->window_hidden = true;
    ctrl->quit_requests = &quit_requests_;
    ctrl->quits = &quits_;
    ctrl->restores = &restores_;
    GlobalQuitInterceptor interceptor(ctrl);
    QEvent quit(QEvent::Quit);
    QVERIFY(interceptor.eventFilter(qApp, &quit));
    // Deleted while the request is still queued and before any event is processed. The interceptor
    // now holds a dead pointer, so no further event goes through it. Had the queued call survived,
    // it would show in the fixture's counter.
    delete ctrl;
    QCoreApplication::processEvents();
    QCOMPARE(quit_requests_, 0);
}

void TestQuit::swallowed_quit_never_reaches_the_application()
{
    FakeController ctrl;
    ctrl.editors_open = true;
    ctrl.quit_requests = &quit_requests_;
    ctrl.quits = &quits_;
    ctrl.restores = &restores_;
    GlobalQuitInterceptor interceptor(&ctrl);
    qApp->installEventFilter(&interceptor);

    // The application's own quit handling closes every window first.
    QWidget window;
    window.show();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    qApp->removeEventFilter(&interceptor);

    // Checked before the event loop turns: if the event had got past the filter, the window would
    // already have been closed inside sendEvent().
    QVERIFY(window.isVisible());
    // Swallowing the event must not lose the request, which arrives once the loop runs.
    QTRY_COMPARE(quit_requests_, 1);
}

void TestQuit::no_editor_quits_without_asking()
{
    auto controller = make_test_controller(midi_system_);
    Question seen;
    // Here to prove that it is not needed. If a question did come up, Cancel would answer it and
    // the checks below would fail instead of the test hanging.
    const auto answerer = answer_question(QMessageBox::Cancel, &seen, controller->window);
    controller->request_quit();
    QCoreApplication::processEvents();
    QVERIFY(!answerer->answered());
    QVERIFY(quit_allowed());
    // The test wrote no profile, and quitting with nothing to save must not create one.
    QVERIFY(!QFile::exists(PROFILE_PATH()));
}

// `saved` and `quits` are separate columns because Discard quits without saving. Escape has to
// behave exactly like Cancel: nothing saved, nothing closed.
void TestQuit::answers_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("quits");

    QTest::newRow("save") << "request" << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << "request" << int(QMessageBox::Discard) << false << true;
    QTest::newRow("cancel") << "request" << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("escape") << "request" << ESCAPE << false << false;
    QTest::newRow("quit event, save") << "quit event" << int(QMessageBox::Save) << true << true;
    QTest::newRow("quit event, cancel") << "quit event" << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("status item, save") << "tray" << int(QMessageBox::Save) << true << true;
    QTest::newRow("status item, discard") << "tray" << int(QMessageBox::Discard) << false << true;
}

void TestQuit::answers()
{
    QFETCH(QString, source);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, quits);

    auto controller = controller_with_two_new_editors();
    const QList<MappingEditorDialog *> editors = editors_of(*controller);
    // Read after the helper has written the profile, so only changes made by the quit itself
    // count.
    const QByteArray before = profile_bytes();
    Question seen;
    const auto answerer = answer_question(answer, &seen, controller->window);

    trigger(source, *controller);
    // The direct request has been answered by now, but the quit event has only queued its
    // question, so this wait lets the loop run.
    QTRY_VERIFY(answerer->answered());

    QCOMPARE(seen.title, QStringLiteral("Unsaved Mappings"));
    QCOMPARE(seen.text, QStringLiteral("You have unsaved mapping editor(s) open. Save before quitting?"));
    QCOMPARE(seen.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Asked over the editor opened last, with the hidden window brought back.
    QCOMPARE(seen.parent, editors[1]);
    QVERIFY(seen.window_visible);

    // Waited for instead of read once, as the controller may still be acting on the answer when
    // the answerer reports that it was given.
    QTRY_COMPARE(quit_allowed(), quits);
    if (saved)
        QCOMPARE(stored_names(), (QStringList{"Existing", "First", "Second"}));
    else
        QCOMPARE(profile_bytes(), before);
    // A quit that goes ahead must leave no editor open. After Cancel the very same dialog objects
    // have to be there, in the same order, visible and with their text, so reopened copies would
    // not pass.
    if (quits) {
        QVERIFY(controller->open_dialogs.isEmpty());
    } else {
        QCOMPARE(editors_of(*controller), editors);
        QCOMPARE(editors[0]->name_input->text(), QStringLiteral("First"));
        QCOMPARE(editors[1]->name_input->text(), QStringLiteral("Second"));
        QVERIFY(editors[0]->isVisible() && editors[1]->isVisible());
    }
}

// A cancelled quit must leave no state that skips or blocks the next one: the second request has
// to ask again and then save both editors.
void TestQuit::cancel_then_save_asks_again()
{
    auto controller = controller_with_two_new_editors();
    Question seen;
    auto answerer = answer_question(QMessageBox::Cancel, &seen, controller->window);
    controller->request_quit();
    QVERIFY(answerer->answered());
    QVERIFY(!quit_allowed());

    // A new answerer for the second question. The old one already reported true, so its answered()
    // could not show that the question came twice.
    answerer = answer_question(QMessageBox::Save, &seen, controller->window);
    controller->request_quit();
    QVERIFY(answerer->answered());
    QVERIFY(quit_allowed());
    QCOMPARE(stored_names(), (QStringList{"Existing", "First", "Second"}));
}

// `state` is how the window is left, `route` how it is asked back. An open editor keeps an
// activation from showing the window but does not stop the tray item.
void TestQuit::restore_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("editor_open");
    QTest::addColumn<bool>("shown");

    QTest::newRow("hidden, restore") << "hidden" << "restore" << false << true;
    QTest::newRow("minimised, restore") << "minimised" << "restore" << false << true;
    QTest::newRow("showing, restore") << "showing" << "restore" << false << true;
    QTest::newRow("hidden, status item") << "hidden" << "tray" << false << true;
    QTest::newRow("hidden, status item with editor") << "hidden" << "tray" << true << true;
    QTest::newRow("hidden, activation") << "hidden" << "activate" << false << true;
    QTest::newRow("minimised, activation") << "minimised" << "activate" << false << true;
    QTest::newRow("hidden, activation with editor") << "hidden" << "activate" << true << false;
    QTest::newRow("minimised, activation with editor") << "minimised" << "activate" << true << false;
}

void TestQuit::restore()
{
    QFETCH(QString, state);
    QFETCH(QString, route);
    QFETCH(bool, editor_open);
    QFETCH(bool, shown);

    auto controller = make_test_controller(midi_system_);
    MainWindow *window = controller->window;
    // Opened before the window is hidden or minimised, so that the state under test is the last
    // thing to happen to the window.
    if (editor_open)
        controller->add_mapping();
    if (state == "hidden")
        window->hide();
    else if (state == "minimised")
        window->showMinimized();
    else
        window->show();

    if (route == "restore") {
        controller->restore_window();
    } else if (route == "tray") {
        controller->tray_helper->show_item->trigger();
    } else {
        GlobalQuitInterceptor interceptor(controller.get());
        qApp->installEventFilter(&interceptor);
        QEvent activate(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &activate);
        qApp->removeEventFilter(&interceptor);
    }

    if (shown) {
        // Qt counts a minimised window as visible, so both halves are needed to say that the user
        // can see it.
        QTRY_VERIFY(window->isVisible() && !window->isMinimized());
    } else {
        // Nothing can be waited for when nothing should happen. Two passes give a queued restore,
        // and whatever it may queue in turn, the chance to run before the window is checked.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!window->isVisible() || window->isMinimized());
    }
}

void TestQuit::quit_ends_the_event_loop_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("editors");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("code");

    // Cancel is only a filler in the rows without editors. Should a question appear after all,
    // Cancel would keep the program running, and the loop would end with 7 instead of the expected
    // 0.
    QTest::newRow("menu, no editor") << "menu" << false << int(QMessageBox::Cancel) << 0;
    QTest::newRow("menu, editors, save") << "menu" << true << int(QMessageBox::Save) << 0;
    QTest::newRow("menu, editors, cancel") << "menu" << true << int(QMessageBox::Cancel) << STILL_RUNNING;
    QTest::newRow("terminal signal, no editor") << "signal" << false << int(QMessageBox::Cancel) << 0;
    QTest::newRow("terminal signal, editors, save") << "signal" << true << int(QMessageBox::Save) << 0;
    QTest::newRow("terminal signal, editors, cancel") << "signal" << true << int(QMessageBox::Cancel)
                                                      << STILL_RUNNING;
}

// The whole road as the program takes it: a real event loop, the interceptor on the
// application, and the loop's end followed by shutdown.
void TestQuit::quit_ends_the_event_loop()
{
    QFETCH(QString, source);
    QFETCH(bool, editors);
    QFETCH(int, answer);
    QFETCH(int, code);

    auto controller = editors ? controller_with_two_new_editors() : make_test_controller(midi_system_);
    GlobalQuitInterceptor interceptor(controller.get());
    qApp->installEventFilter(&interceptor);
    QuitSignalNotifier quit_signals;
    // Checked before the signal is raised: without a working handler, SIGTERM would end the test
    // process itself.
    QVERIFY(quit_signals.is_active());
    connect(&quit_signals, &QuitSignalNotifier::quit_requested, controller.get(), &AppController::quit_on_signal);
    QStringList printed;
    // The sink writes into a local list, so it has to be removed before the function returns. No
    // check that could return early stands between here and the reset.
    set_line_sink([&printed](const QString &line) { printed << line; });

    Question seen;
    const auto answerer = answer_question(answer, &seen, controller->window);
    QTimer watch;
    // After Cancel nothing in the program ends the loop, so this poll does: a question answered
    // without permission to quit means that the program chose to stay.
    connect(&watch, &QTimer::timeout, controller.get(), [&] {
        if (answerer->answered() && !quit_allowed())
            QCoreApplication::exit(STILL_RUNNING);
    });
    watch.start(10);
    // Bound to the controller, so the guard goes away with this row and cannot end the loop of a
    // later one.
    QTimer::singleShot(30000, controller.get(), [] { QCoreApplication::exit(HUNG); });
    // The zero timer fires only once exec() is running. Triggered earlier, the quit would come
    // before there was a loop to end.
    QTimer::singleShot(0, controller.get(), [&] {
        if (source == "menu")
            controller->quit_action->trigger();
        else
            std::raise(SIGTERM);
    });

    const int result = QCoreApplication::exec();
    qApp->removeEventFilter(&interceptor);
    set_line_sink({});

    QCOMPARE(result, code);
    // The question must have been asked if there were editors, and must not have been asked if
    // there were none.
    QCOMPARE(answerer->answered(), editors);
    // The sink was removed right after exec() returned, so finding the line proves that shutdown
    // ran as part of the loop's end. After Cancel both editors must still be open.
    if (code == 0) {
        QVERIFY(printed.contains(QStringLiteral("[Controller] Graceful shutdown...")));
        QVERIFY(controller->open_dialogs.isEmpty());
    } else {
        QCOMPARE(controller->open_dialogs.size(), 2);
    }
    if (editors && answer == QMessageBox::Save)
        QCOMPARE(stored_names(), (QStringList{"Existing", "First", "Second"}));
}

// The first number starts the quit, the second is raised while the question is open. A single
// number stands for a signal that should end the program without a question.
void TestQuit::quit_that_cannot_ask_keeps_drafts_data()
{
    QTest::addColumn<QList<int>>("signal_numbers");
    QTest::addColumn<bool>("asked");

    QTest::newRow("second SIGTERM while asking") << QList<int>{SIGTERM, SIGTERM} << true;
    QTest::newRow("SIGINT while asking") << QList<int>{SIGTERM, SIGINT} << true;
    QTest::newRow("SIGHUP: no question") << QList<int>{SIGHUP} << false;
}

// Nothing typed is lost when the program cannot wait for an answer: the editors are
// kept as drafts and the program ends.
void TestQuit::quit_that_cannot_ask_keeps_drafts()
{
    QFETCH(QList<int>, signal_numbers);
    QFETCH(bool, asked);

    auto controller = controller_with_two_new_editors();
    const QByteArray before = profile_bytes();
    QuitSignalNotifier quit_signals;
    connect(&quit_signals, &QuitSignalNotifier::quit_requested, controller.get(), &AppController::quit_on_signal);
    bool question_seen = false;
    // The question stays open; the next signal arrives while it is shown.
    QTimer watch;
    connect(&watch, &QTimer::timeout, controller.get(), [&] {
        if (!question_seen && qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Set before the signal is raised, so that later ticks of the timer do not raise it
            // again.
            question_seen = true;
            // In the SIGHUP row value(1) is past the end and gives 0, and raise(0) sends no
            // signal. A question that wrongly appeared there would therefore stay open until the
            // guard timer fails the row.
            std::raise(signal_numbers.value(1));
        }
    });
    watch.start(10);
    QTimer::singleShot(30000, controller.get(), [] { QCoreApplication::exit(HUNG); });
    QTimer::singleShot(0, controller.get(), [&] { std::raise(signal_numbers.value(0)); });

    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(question_seen, asked);
    QVERIFY(quit_allowed());
    // Drafts go to a file of their own, so text nobody confirmed must not reach the profile.
    QCOMPARE(profile_bytes(), before);
    QFile drafts(DRAFTS_PATH());
    QVERIFY(drafts.exists());
    // Removes the owner's read and write bits, which Qt reports both as Owner and as User, and
    // expects nothing to be left. Mode 0600 passes; 0644 would leave the read bits for group and
    // others.
    QCOMPARE(drafts.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFileDevice::Permissions());
    const Json kept = load_drafts_file().drafts;
    QCOMPARE(kept.size(), std::size_t(2));
    QCOMPARE(kept[0]["record"]["name"], Json("First"));
    QCOMPARE(kept[1]["record"]["name"], Json("Second"));
    // The trigger is kept as the text of its field, not as a number, so that half-typed input can
    // be kept too.
    QCOMPARE(kept[1]["trigger_text"], Json("37"));
    // A null original marks the draft of a new mapping, one that replaces nothing in the profile.
    QVERIFY(kept[0]["original"].is_null());
}

// `editors` is the number reopened. Reopen and Discard use the drafts file up; putting the
// question off, by button or by Escape, has to leave it for the next start.
void TestQuit::drafts_round_trip_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("editors");
    QTest::addColumn<bool>("file_kept");

    QTest::newRow("reopen") << "Reopen" << 2 << false;
    QTest::newRow("discard") << "Discard" << 0 << false;
    QTest::newRow("ask again next time") << "Ask Again Next Time" << 0 << true;
    QTest::newRow("escape asks again next time") << "Escape" << 0 << true;
}

void TestQuit::drafts_round_trip()
{
    QFETCH(QString, answer);
    QFETCH(int, editors);
    QFETCH(bool, file_kept);

    {
        // This controller is destroyed at the end of the block, so the next one starts as after a
        // restart, with only the files to go by.
        auto before = controller_with_two_new_editors();
        // Not a number, and so the kind of text that only a draft can hold; the quotes in the
        // script below must also come back unchanged.
        editors_of(*before)[1]->trigger_input->setText(QStringLiteral("3x"));
        editors_of(*before)[1]->script_input->setPlainText(QStringLiteral("say \"typed\""));
        before->save_drafts();
    }
    QVERIFY(QFile::exists(DRAFTS_PATH()));

    auto controller = make_test_controller(midi_system_);
    QString question;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        question = box->windowTitle() + QLatin1Char('|') + box->text();
        if (answer == "Escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Buttons are found by their label with the shortcut mark taken out, so "&Discard" would
        // match "Discard" too.
        for (QAbstractButton *button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == answer)
                button->click();
    });
    // Blocks until the question has been answered, which is why the answerer is set up first and
    // can be checked straight after.
    controller->offer_drafts();
    QVERIFY(answerer.answered());
    QCOMPARE(question, QStringLiteral("Unsaved Mappings Found|Korvane ended while 2 mapping editor(s) were open. "
                                      "Reopen what was typed in them?"));
    QCOMPARE(QFile::exists(DRAFTS_PATH()), file_kept);
    const QList<MappingEditorDialog *> reopened = editors_of(*controller);
    QCOMPARE(reopened.size(), editors);
    if (editors == 2) {
        QCOMPARE(reopened[0]->name_input->text(), QStringLiteral("First"));
        QCOMPARE(reopened[1]->name_input->text(), QStringLiteral("Second"));
        QCOMPARE(reopened[1]->trigger_input->text(), QStringLiteral("3x"));
        QCOMPARE(reopened[1]->script_input->toPlainText(), QStringLiteral("say \"typed\""));
        QVERIFY(reopened[0]->isVisible());
        // Saving a reopened draft of a new mapping adds it.
        reopened[0]->accept();
        // Only the first editor was accepted. The second is still open with its "3x" and so does
        // not appear in the profile.
        QCOMPARE(stored_names(), (QStringList{"Existing", "First"}));
    }
}

// A draft of an existing mapping may replace it only while the stored mapping is still the one the
// editing began from. Otherwise the draft is added as a new mapping, so that neither version is
// lost.
void TestQuit::draft_goes_back_to_its_mapping_only_when_unchanged()
{
    write_profile(Json{{"mappings", Json::array({Json{{"name", "Kept"}, {"type", "NOTE ON"}, {"trigger", 1}, {"script", "beep"}},
                                                 Json{{"name", "Changed"}, {"type", "NOTE ON"}, {"trigger", 2}, {"script", "beep"}}})}});
    {
        auto before = make_test_controller(midi_system_);
        before->edit_mapping(0);
        before->edit_mapping(1);
        editors_of(*before)[0]->name_input->setText(QStringLiteral("Kept, edited"));
        editors_of(*before)[1]->name_input->setText(QStringLiteral("Changed, edited"));
        before->save_drafts();
    }
    // The second mapping changed on disk after the drafts were kept.
    write_profile(Json{{"mappings", Json::array({Json{{"name", "Kept"}, {"type", "NOTE ON"}, {"trigger", 1}, {"script", "beep"}},
                                                 Json{{"name", "Changed later"}, {"type", "NOTE ON"}, {"trigger", 2}, {"script", "beep"}}})}});
    auto controller = make_test_controller(midi_system_);
    ModalAnswerer answerer([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QStringLiteral("Reopen"))
                button->click();
    });
    controller->offer_drafts();
    QVERIFY(answerer.answered());
    const QList<MappingEditorDialog *> reopened = editors_of(*controller);
    QCOMPARE(reopened.size(), 2);
    reopened[0]->accept();
    reopened[1]->accept();
    // Mapping 0 is unchanged on disk, so its draft replaces it. Mapping 1 is now "Changed later"
    // and no longer matches what the draft was made from, so it stays and "Changed, edited"
    // follows as a third entry.
    QCOMPARE(stored_names(), (QStringList{"Kept, edited", "Changed later", "Changed, edited"}));
}

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
