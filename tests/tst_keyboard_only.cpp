// The window and the editor used with the keyboard alone, on shown windows.
#include "app/app_controller.h"
#include "support/fake_midi_system.h"
#include "support/fake_script_tools.h"
#include "support/modal_answerer.h"
#include "support/test_controller.h"
#include "support/test_support.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "ui/mapping_card.h"
#include "ui/styles.h"
#include "utils/config.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QtTest>

namespace {

// Upper limit in milliseconds. The QTRY macros go on as soon as their condition holds, so the full
// ten seconds pass only when a test fails.
constexpr int WAIT_MS = 10000;

// A key as the user presses it: to whatever has the keyboard.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Looked up anew on each call, because the key before may have moved the focus. A failed check
    // returns from this helper alone: the test is marked failed, but its body runs on.
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard");
    QTest::keyClick(target, key, modifiers);
}

void type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard");
    QTest::keyClicks(target, text);
}

QList<MappingEditorDialog *> editors_of(const AppController &controller)
{
    QList<MappingEditorDialog *> editors;
    // A dialog of another type becomes a null entry, so the result keeps the length and order of
    // open_dialogs.
    for (const OpenDialog &entry : controller.open_dialogs)
        editors << dynamic_cast<MappingEditorDialog *>(entry.dialog);
    return editors;
}

Json record(const char *name, int trigger)
{
    // No device is named and the lock is off, so records made here differ in name and trigger
    // alone.
    return Json{{"name", name}, {"type", "NOTE ON"}, {"trigger", trigger}, {"script", "beep"},
                {"device", ""}, {"device_locked", false}};
}

// The tests call this before shown_controller, as the list they then wait for comes from this
// file. The file is flushed and closed when the helper returns.
void write_profile(const QList<Json> &records)
{
    Json list = Json::array();
    for (const Json &one : records)
        list.push_back(one);
    QFile file(PROFILE_PATH());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(Json{{"mappings", list}}.dump()));
}

// Presses Tab until `target` has the keyboard; fails after a full round.
void tab_to(QWidget *target)
{
    // The focus is tested before each press, so a target that already has it receives no Tab.
    // Forty presses end the walk when the target is never reached.
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}

} // namespace

// Drives the application by key events, apart from window activation and one MIDI message handed
// in directly. init makes a fresh home and fake tools before a test builds its controller; the
// controller is a local of the test, so it is gone before cleanup takes them away.
class TestKeyboardOnly : public QObject {
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    std::unique_ptr<FakeScriptTools> tools_;

    std::unique_ptr<AppController> shown_controller()
    {
        auto controller = make_test_controller(std::make_shared<FakeMidiSystem>());
        controller->window->show();
        controller->window->activateWindow();
        // Qt reports a focus widget only for an active window, so without activation the first
        // press would find no target. A miss is just a warning here; the checks that follow
        // decide.
        if (!QTest::qWaitForWindowActive(controller->window))
            qWarning("main window not active");
        return controller;
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(get_global_style()); }
    void init()
    {
        home_ = std::make_unique<TempHome>();
        tools_ = std::make_unique<FakeScriptTools>();
    }
    void cleanup()
    {
        // Reverse order of init: the tools go while the home still exists.
        tools_.reset();
        home_.reset();
    }

    void add_learn_save_run_edit_and_delete_a_mapping()
    {
        const auto controller = shown_controller();
        MainWindow *window = controller->window;
        QStringList runs;
        // Stands in for the script runner: it records the text, starts nothing and never calls the
        // result handler.
        controller->run_script_async = [&runs](const QString &script, std::uint64_t, const ScriptResultHandler &) {
            runs << script;
        };

        // Create: Ctrl+N, then the form top to bottom with Tab, the note learnt from a pad, then Ctrl+S.
        press(Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(controller->open_dialogs.size(), size_t(1), WAIT_MS);
        MappingEditorDialog *editor = editors_of(*controller).value(0);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        // Typing goes to the focused widget, so the name must have the focus before any letter is
        // sent.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor->name_input));
        type(QStringLiteral("Pad"));
        tab_to(editor->learn_btn);
        press(Qt::Key_Space);
        QVERIFY(editor->is_learning());
        // 0x90 is Note On on channel 1, here with note 36 and velocity 100. The editor is
        // learning, so the note number lands in its trigger field.
        controller->handle_midi_input(0x90, 36, 100, QStringLiteral("12:00:00"), QStringLiteral("Pads"));
        QTRY_COMPARE_WITH_TIMEOUT(editor->trigger_input->text(), QStringLiteral("36"), WAIT_MS);
        tab_to(editor->script_input);
        type(QStringLiteral("beep"));
        // A text edit normally takes Tab as a character. The two checks below show that the focus
        // moved on and that no tab was added to the script.
        press(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != editor->script_input, "Tab left the script field");
        QCOMPARE(editor->script_input->toPlainText(), QStringLiteral("beep"));
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(controller->mappings.size(), size_t(1), WAIT_MS);
        QCOMPARE(record_text(controller->mappings[0].record, "name"), QStringLiteral("Pad"));
        QCOMPARE(record_int(controller->mappings[0].record, "trigger"), std::optional<int>(36));

        // Run: the list is one Tab stop; Space runs the chosen card's script.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        tab_to(window->mapping_list);
        QCOMPARE(window->mapping_list->currentRow(), 0);
        // The card may be built after its row exists, so wait for it before keeping a pointer.
        QTRY_VERIFY(qobject_cast<MappingCard *>(window->mapping_list->itemWidget(window->mapping_list->item(0))));
        auto *card = qobject_cast<MappingCard *>(window->mapping_list->itemWidget(window->mapping_list->item(0)));
        QVERIFY(card->property("current").toBool());
        press(Qt::Key_Space);
        // Exactly one entry also shows that the message used for learning ran no script.
        QTRY_COMPARE_WITH_TIMEOUT(runs, QStringList{QStringLiteral("beep")}, WAIT_MS);

        // Edit: Return on the chosen card opens its editor.
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(controller->open_dialogs.size(), size_t(1), WAIT_MS);
        editor = editors_of(*controller).value(0);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor->name_input));
        // Selects the old name first, so that the new text replaces it and is not added to it.
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Pad edited"));
        // Saves by Ctrl+Return, where the new mapping above was saved by Ctrl+S.
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(record_text(controller->mappings[0].record, "name"), QStringLiteral("Pad edited"),
                                  WAIT_MS);

        // Delete: Delete on the chosen card, then Y, the letter of Yes, in the question.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        tab_to(window->mapping_list);
        // Must exist before Delete is pressed: the question is modal and holds press() until it is
        // answered, which is why answered() can be checked right after.
        ModalAnswerer yes([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Y); });
        press(Qt::Key_Delete);
        QVERIFY(yes.answered());
        QTRY_VERIFY_WITH_TIMEOUT(controller->mappings.empty(), WAIT_MS);
    }

    void arrows_choose_cards_and_keys_act_on_the_chosen_one()
    {
        write_profile({record("a", 1), record("b", 2), record("c", 3)});
        const auto controller = shown_controller();
        QListWidget *list = controller->window->mapping_list;
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, WAIT_MS);
        tab_to(list);
        QCOMPARE(list->currentRow(), 0);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        // Looks the card up on each call, since a row may have no card yet; the result is then
        // null.
        const auto card = [list](int row) { return qobject_cast<MappingCard *>(list->itemWidget(list->item(row))); };
        QTRY_VERIFY(card(2) && card(2)->property("current").toBool());
        QVERIFY(!card(0)->property("current").toBool());

        QStringList runs;
        controller->run_script_async = [&runs](const QString &script, std::uint64_t, const ScriptResultHandler &) { runs << script; };
        QSignalSpy tested(controller->window, &MainWindow::test_mapping_requested);
        press(Qt::Key_Space);
        QCOMPARE(tested.count(), 1);
        // The signal carries the row counted from 0, so the third card sends 2.
        QCOMPARE(tested.first().first().toInt(), 2);

        // Leaving the list takes the ring away; every card stays one Tab stop for all.
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != list);
        QVERIFY(!card(2)->property("current").toBool());
        // Buttons that refuse the focus keep Tab from stopping inside a card.
        for (QPushButton *button : card(1)->findChildren<QPushButton *>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    void ctrl_f_finds_the_filter_and_escape_clears_it()
    {
        QList<Json> many;
        // Exactly the minimum number of mappings, the shortest list for which the filter is
        // expected to show.
        for (int i = 0; i < MainWindow::FILTER_MIN_MAPPINGS; ++i)
            many.append(record(qPrintable(QStringLiteral("pad %1").arg(i)), i));
        write_profile(many);
        const auto controller = shown_controller();
        QLineEdit *filter = controller->window->filter_input;
        QTRY_VERIFY_WITH_TIMEOUT(filter->isVisible(), WAIT_MS);
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(filter));
        type(QStringLiteral("pad 3"));
        QCOMPARE(filter->text(), QStringLiteral("pad 3"));
        // Escape goes to the filter, which still has the focus after the typing.
        press(Qt::Key_Escape);
        QCOMPARE(filter->text(), QString());
    }
};

QTEST_MAIN(TestKeyboardOnly)
#include "tst_keyboard_only.moc"
