/*
 * Runs AppController against a fake MIDI system and fake script tools, one scenario per test slot.
 * A scenario usually writes a profile file, builds a controller that loads it, acts through the
 * controller's methods, its dialogs or incoming MIDI bytes, and then compares the mappings in
 * memory, the stored profile and the widgets. init() gives each run a fresh home, tools, MIDI
 * system and empty logs, so the profile has to be written before the controller is built. Much of
 * the work ends on other threads or in a later turn of the event loop, which is why many checks
 * poll with a time limit. Slots ending in _data supply the rows for the slot of the same name.
 */
#include "app/app_controller.h"
#include "app/appearance.h"
#include "app/resource_path.h"
#include "engine/midi_engine.h"
#include "support/fake_midi_system.h"
#include "support/fake_script_tools.h"
#include "support/modal_answerer.h"
#include "support/test_controller.h"
#include "support/test_support.h"
#include "ui/controller_options_box.h"
#include "ui/dropdown_button.h"
#include "ui/editor_dialog.h"
#include "ui/elided_label.h"
#include "ui/main_window.h"
#include "ui/mapping_card.h"
#include "ui/mapping_list_builder.h"
#include "ui/monitor_event_card.h"
#include "ui/script_failure_card.h"
#include "utils/applescript.h"
#include "ui/styles.h"
#include "ui/theme.h"
#include "utils/console.h"
#include "utils/syntax_check_queue.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Upper limit in milliseconds for the longer polls. A poll returns as soon as its condition holds,
// so a generous limit costs time only when a test fails.
constexpr int WAIT_MS = 10000;

// Builds a record with an empty device and an open padlock. Tests that need "channel" or
// "feedback" get those keys elsewhere, and padlock_device_choice() compares a loaded record with a
// fresh one from here, so the keys must match what loading leaves in the record.
Json record(const char *name, const char *type, int trigger, const char *script = "beep")
{
    return Json{{"name", name}, {"type", type}, {"trigger", trigger}, {"script", script},
                {"device", ""}, {"device_locked", false}};
}

// Has to run before the controller that should read the profile is built. A failed QVERIFY in a
// helper marks the test as failed but returns from the helper alone, so the calling test carries
// on. The file is flushed and closed when it goes out of scope.
void write_profile(const Json &profile)
{
    QFile file(PROFILE_PATH());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(profile.dump(4)));
}

// A file that cannot be opened gives the same empty array as an empty file, so a test about the
// file's absence has to ask for its existence instead.
QByteArray profile_bytes()
{
    QFile file(PROFILE_PATH());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// With the last argument false, malformed text yields a discarded value instead of a parse
// exception.
Json stored_profile()
{
    return Json::parse(profile_bytes().toStdString(), nullptr, false);
}

// Lists names in list order, so one comparison checks the count, the content and the order of the
// mappings.
QStringList names(const MappingList &mappings)
{
    QStringList list;
    for (const Mapping &mapping : mappings)
        list << record_text(mapping.record, "name");
    return list;
}

// Keeps the order of open_dialogs, and a dialog of another kind would show up as a null entry
// instead of being skipped. Index n here therefore matches open_dialogs[n], which the tests rely
// on.
QList<MappingEditorDialog *> editors_of(const AppController &controller)
{
    QList<MappingEditorDialog *> editors;
    for (const OpenDialog &entry : controller.open_dialogs)
        editors << dynamic_cast<MappingEditorDialog *>(entry.dialog);
    return editors;
}

// A redraw replaces every card, so a card that outlives a request proves there was none.
QPointer<QWidget> first_card(const AppController &controller)
{
    QListWidget *list = controller.window->mapping_list;
    // The returned QPointer becomes null by itself once the card is destroyed, so "!card" later
    // means the card was replaced. An empty list also gives null, so tests using this start with
    // at least one mapping.
    return list->count() > 0 ? list->itemWidget(list->item(0)) : nullptr;
}

// Looks the card up anew on each call, because a redraw destroys the old widgets and a stored
// plain pointer would dangle. Most callers dereference the result directly, so the row must exist.
MappingCard *card_at(const AppController &controller, int row)
{
    QListWidget *list = controller.window->mapping_list;
    return qobject_cast<MappingCard *>(list->itemWidget(list->item(row)));
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row.
// Controllers are local variables of the tests, so they are destroyed before cleanup() takes the
// tools and the home away.
class TestController : public QObject {
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    // Counts compiler runs, which lets a test show that a redraw or an ignored request caused no
    // new compile.
    std::unique_ptr<FakeScriptTools> tools_;
    // Shared with the controllers a test builds, so the test can plug in devices, send bytes and
    // read back lights on the same system that the engine uses.
    std::shared_ptr<FakeMidiSystem> midi_system_;
    // Lines received by the sink that init() installs, in order of arrival.
    QStringList printed_;

    // Returns once the first list's syntax checks, made off the main thread, are in.
    std::unique_ptr<AppController> make_controller()
    {
        auto controller = make_test_controller(midi_system_);
        // Replaces the script runner with one that notes the text and drops the result handler.
        // Nothing is executed and no result comes back; tests about results install their own
        // runner afterwards.
        controller->run_script_async = [this](const QString &script, std::uint64_t, const ScriptResultHandler &) { test_runs_ << script; };
        // Waiting here keeps compile counts and warning labels from changing in the middle of a
        // test. The wait keeps the event loop turning, so results can be delivered. A timeout
        // gives a warning and the controller is still returned.
        if (!QTest::qWaitFor([&controller] { return controller->syntax_checks->idle(); }, WAIT_MS))
            qWarning("syntax checks still running");
        return controller;
    }

    // Connects the devices and waits until the engine has them all.
    void plug(AppController &controller, const QStringList &devices)
    {
        midi_system_->set_port_names(devices);
        // The whole list is compared, order included. The engine notices devices in its own time,
        // so a test that acted straight after set_port_names() could still find none connected.
        QTRY_COMPARE_WITH_TIMEOUT(controller.midi->get_connected_devices(), devices, WAIT_MS);
    }

    QStringList test_runs_;

private slots:
    void init()
    {
        // Everything is made anew here, so neither a profile, a compile count nor a printed line
        // carries over from one data row to the next. The sink goes in last and captures this,
        // which is why cleanup() has to remove it.
        home_ = std::make_unique<TempHome>();
        tools_ = std::make_unique<FakeScriptTools>();
        midi_system_ = std::make_shared<FakeMidiSystem>();
        test_runs_.clear();
        printed_.clear();
        set_line_sink([this](const QString &line) { printed_ << line; });
    }

    void cleanup()
    {
        // The sink goes first: its lambda points at this object, and nothing printed during the
        // teardown below should still be collected.
        set_line_sink({});
        tools_.reset();
        home_.reset();
    }

    void first_start_draws_an_empty_list_and_writes_nothing()
    {
        const auto controller = make_controller();
        QVERIFY(controller->mappings.empty());
        QCOMPARE(controller->window->mapping_list->count(), 0);
        // Merely starting must not create a profile. The file first appears with a change, as
        // first_change_appends_the_mapping_list_after_other_entries() shows.
        QVERIFY(!QFile::exists(PROFILE_PATH()));
    }

    void start_compiles_every_script_and_marks_nothing_else()
    {
        // One valid script, one empty and one that the fake compiler rejects. Of these three,
        // "beep" and "INVALID" reach the compiler, which gives the count of 2 below.
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "CC", 2, ""),
                                                     record("c", "NOTE ON", 3, "INVALID")})}});
        const auto controller = make_controller();
        QCOMPARE(names(controller->mappings), (QStringList{"a", "b", "c"}));
        // The empty script is valid without a compiler run.
        QCOMPARE(tools_->compiles(), 2);
        QCOMPARE(controller->window->mapping_list->count(), 3);
        // warning_label is null on a card without a warning, so the pointer itself is what gets
        // tested. Row 2 is polled first; once its mark is there, the other two rows can be checked
        // without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(card_at(*controller, 2)->warning_label, WAIT_MS);
        QVERIFY(!card_at(*controller, 0)->warning_label);
        QVERIFY(!card_at(*controller, 1)->warning_label);
    }

    void first_change_appends_the_mapping_list_after_other_entries()
    {
        write_profile(Json{{"last_device", "X"}, {"theme", "mine"}});
        const auto controller = make_controller();
        // With no "mappings" entry in the profile the list starts empty, and add_mapping() merely
        // opens an editor. The record comes into being on the Save click, which also writes the
        // file before click() returns, so it can be read at once.
        controller->add_mapping();
        MappingEditorDialog *editor = editors_of(*controller).value(0);
        QVERIFY(editor);
        editor->name_input->setText(QStringLiteral("First"));
        editor->trigger_input->setText(QStringLiteral("36"));
        editor->script_input->setPlainText(QStringLiteral("beep"));
        editor->save_btn->click();

        const Json stored = stored_profile();
        QStringList keys;
        for (const auto &item : stored.items())
            keys << QString::fromStdString(item.key());
        // Alphabetical order would put "mappings" between "last_device" and "theme". Finding it
        // last shows that the existing entries keep their places and the new one is appended.
        QCOMPARE(keys, (QStringList{"last_device", "theme", "mappings"}));
        QCOMPARE(stored["mappings"].size(), std::size_t(1));
        QCOMPARE(stored["mappings"][0]["name"], Json("First"));
    }

    void requests_outside_the_list_are_ignored_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // The list built in the test has three entries, so 2 is the last valid index and 3, equal
        // to the size, is the first invalid one. A bounds check written with > instead of >= would
        // let this row through.
        QTest::newRow("one past the end") << 3;
        QTest::newRow("far past the end") << 5;
    }

    void requests_outside_the_list_are_ignored()
    {
        QFETCH(int, index);
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2),
                                                     record("c", "NOTE ON", 3)})}});
        // Raw bytes are compared, so even a rewrite that changed nothing but spacing or key order
        // would be noticed.
        const QByteArray before = profile_bytes();
        const auto controller = make_controller();
        const int compiles = tools_->compiles();

        // The padlock and edit requests would open a dialog for a valid index. No ModalAnswerer is
        // set up here, because a rejected index must return without asking anything.
        controller->test_mapping(index);
        controller->delete_mapping(index);
        controller->toggle_device_lock(index);
        controller->edit_mapping(index);

        QVERIFY(test_runs_.isEmpty());
        QCOMPARE(names(controller->mappings), (QStringList{"a", "b", "c"}));
        QVERIFY(controller->open_dialogs.isEmpty());
        QCOMPARE(profile_bytes(), before);
        QCOMPARE(tools_->compiles(), compiles);
    }

    void test_runs_the_script_as_it_is_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("script") << QStringLiteral("say \"hi\"");
        QTest::newRow("empty script") << QString();
    }

    void test_runs_the_script_as_it_is()
    {
        QFETCH(QString, script);
        Json mapping = record("a", "NOTE ON", 1);
        // The first row contains double quotes, which must reach the runner unescaped. The second
        // mapping has no "script" key at all and must run as an empty string, just like a script
        // that is present but empty.
        mapping["script"] = script.toStdString();
        Json missing_script = record("b", "NOTE ON", 2);
        missing_script.erase("script");
        write_profile(Json{{"mappings", Json::array({mapping, missing_script})}});
        const auto controller = make_controller();

        controller->test_mapping(0);
        controller->test_mapping(1);
        QCOMPARE(test_runs_, (QStringList{script, QString()}));
    }

    void deleting_the_last_mapping_leaves_an_empty_list()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2)})}});
        const auto controller = make_controller();
        // Index 0 is deleted twice on purpose: after "a" goes, "b" moves from 1 to 0.
        controller->delete_mapping(0);
        QCOMPARE(names(controller->mappings), QStringList{"b"});
        controller->delete_mapping(0);
        QVERIFY(controller->mappings.empty());
        // The mappings change at once, but the visible list may follow later, so its count is
        // polled. The stored entry must become an empty array and not disappear from the file.
        QTRY_COMPARE(controller->window->mapping_list->count(), 0);
        QCOMPARE(stored_profile()["mappings"], Json::array());
    }

    void failed_write_keeps_the_change_and_redraws()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2)})}});
        const auto controller = make_controller();
        // A folder where the file should be: no write can succeed, not even as root.
        QVERIFY(QFile::remove(PROFILE_PATH()));
        QVERIFY(QDir().mkdir(PROFILE_PATH()));
        const int compiles = tools_->compiles();
        const QPointer<QWidget> card = first_card(*controller);

        controller->delete_mapping(0);
        QCOMPARE(names(controller->mappings), QStringList{"b"});
        // The old card going away proves the redraw took place although the write failed. Change
        // and display must not depend on the file, or the window would still show the deleted "a".
        QTRY_VERIFY(!card);
        // Every script is compiled once for the life of the program.
        QCOMPARE(tools_->compiles(), compiles);
        QCOMPARE(controller->window->mapping_list->count(), 1);
        // The filter matches part of a line, and exactly one match means the single failed save
        // was reported once.
        QVERIFY(printed_.filter(QStringLiteral("[Config] Error saving profile")).size() == 1);
    }

    // Padlock cases that need no question: the card has already swapped its padlock,
    // so the file is rewritten and nothing is redrawn.
    void padlock_without_question_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("locked_after");

        // Traced for this row: device "A" with the padlock closed becomes device "A" with it open.
        // The device name stays in the record, so closing the padlock again, as in the next row,
        // needs no question.
        QTest::newRow("closed padlock unlocks, device kept") << true << QStringLiteral("A") << false;
        QTest::newRow("open padlock with a device locks") << false << QStringLiteral("A") << true;
        // Unlocking has to be decided before looking for a device; otherwise this record, with no
        // device connected, would bring up the warning instead of opening its padlock.
        QTest::newRow("locked without device unlocks") << true << QString() << false;
    }

    void padlock_without_question()
    {
        QFETCH(bool, locked);
        QFETCH(QString, device);
        QFETCH(bool, locked_after);
        Json mapping = record("a", "NOTE ON", 1);
        mapping["device"] = device.toStdString();
        mapping["device_locked"] = locked;
        write_profile(Json{{"mappings", Json::array({mapping})}});
        const auto controller = make_controller();
        const std::uint64_t identity = controller->mappings[0].identity;
        const QPointer<QWidget> card = first_card(*controller);

        controller->toggle_device_lock(0);

        const Json &now = controller->mappings[0].record;
        QCOMPARE(now["device_locked"], Json(locked_after));
        QCOMPARE(now["device"], Json(device.toStdString()));
        // The padlock alters the record in place and keeps its identity, unlike a saved edit,
        // which gives the record a new one. An editor open on this mapping would therefore still
        // find it.
        QCOMPARE(controller->mappings[0].identity, identity);
        QCOMPARE(stored_profile()["mappings"][0], now);
        // Gives a redraw that was merely queued the time to happen. Without this pause the card
        // would still be alive at the check even if a redraw had been requested.
        QTest::qWait(50);
        QVERIFY(card);
    }

    void padlock_without_devices_warns_and_restores_the_card()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1)})}});
        // Holds just the "mappings" part in compact form, so the comparison below is about the
        // records and not about how the file is laid out.
        const QByteArray before = stored_profile()["mappings"].dump().c_str();
        const auto controller = make_controller();
        const QPointer<QWidget> card = first_card(*controller);

        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        // Has to exist before the padlock call, which does not return until its message box is
        // closed; the handler runs during that call. What the box shows is copied into the locals
        // above, since the box need not outlive the call.
        ModalAnswerer answer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->parentWidget(), controller->window);
            box->button(QMessageBox::Ok)->click();
        });
        controller->toggle_device_lock(0);

        // Without this check a call that showed no box would be harder to spot, because the checks
        // inside the handler would simply not have run.
        QVERIFY(answer.answered());
        QCOMPARE(title, QStringLiteral("No Device Available"));
        QCOMPARE(text, QStringLiteral("There are no MIDI devices connected.\n"
                                      "Connect a device and try again to associate this mapping."));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(QByteArray(stored_profile()["mappings"].dump().c_str()), before);
        // The record did not change, yet the list must be redrawn: the card swapped its own
        // padlock on the click and would otherwise go on showing a lock that the record does not
        // have.
        QTRY_VERIFY(!card);
    }

    void padlock_device_choice_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("stored_device");
        QTest::addColumn<bool>("stored_lock");

        QTest::newRow("choose the second") << true << QStringLiteral("B") << QStringLiteral("B") << true;
        // Confirming with the entry that was already selected must store "A" just as an active
        // choice would. Cancel, in the next row, leaves the device empty and the padlock open.
        QTest::newRow("keep the preselected") << true << QStringLiteral("A") << QStringLiteral("A") << true;
        QTest::newRow("cancel") << false << QString() << QString() << false;
    }

    void padlock_device_choice()
    {
        QFETCH(bool, confirm);
        QFETCH(QString, choice);
        QFETCH(QString, stored_device);
        QFETCH(bool, stored_lock);
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2)})}});
        const auto controller = make_controller();
        // With devices connected and none stored in the record, the padlock leads to a question;
        // without any it leads to the warning tested above. The devices must therefore be known to
        // the engine before the toggle.
        plug(*controller, {QStringLiteral("A"), QStringLiteral("B")});
        const QPointer<QWidget> card = first_card(*controller);

        QStringList offered;
        QString preselected;
        QString title;
        QString label;
        // Starts as true so that the check for false below can pass only if the dialog itself
        // reported a fixed list.
        bool editable = true;
        ModalAnswerer answer([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            offered = dialog->comboBoxItems();
            preselected = dialog->textValue();
            editable = dialog->isComboBoxEditable();
            if (confirm) {
                dialog->setTextValue(choice);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        controller->toggle_device_lock(1);

        QVERIFY(answer.answered());
        QCOMPARE(title, QStringLiteral("Associate Device"));
        QCOMPARE(label, QStringLiteral("Select a device to associate with this mapping:"));
        QCOMPARE(offered, (QStringList{"A", "B"}));
        QCOMPARE(preselected, QStringLiteral("A"));
        QVERIFY(!editable);
        const Json &now = controller->mappings[1].record;
        QCOMPARE(now["device"], Json(stored_device.toStdString()));
        QCOMPARE(now["device_locked"], Json(stored_lock));
        QCOMPARE(stored_profile()["mappings"][1], now);
        // The neighbouring record must come through unchanged, which shows that the answer went to
        // index 1 alone.
        QCOMPARE(controller->mappings[0].record, record("a", "NOTE ON", 1));
        // Redrawn in every case, so the card shows the padlock the record has.
        QTRY_VERIFY(!card);
    }

    void device_choice_follows_its_record_when_the_list_changes()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2)})}});
        const auto controller = make_controller();
        plug(*controller, {QStringLiteral("A")});

        ModalAnswerer answer([&](QWidget *modal) {
            // Meanwhile the record in front of it goes away.
            QMutexLocker lock(&controller->_dispatch_lock);
            // The list is changed under _dispatch_lock because the engine is live at this point.
            // The lock is released when the handler returns, and toggle_device_lock() resumes only
            // after that, when the dialog's nested event loop has unwound.
            controller->mappings.erase(controller->mappings.begin());
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            dialog->accept();
        });
        controller->toggle_device_lock(1);

        QVERIFY(answer.answered());
        // The question was asked for index 1, but by the time of the answer "b" stands at 0 and
        // index 1 no longer exists. The device can reach "b" only if the record is found again by
        // identity, not by the index passed in.
        QCOMPARE(controller->mappings.size(), std::size_t(1));
        QCOMPARE(controller->mappings[0].record["name"], Json("b"));
        QCOMPARE(controller->mappings[0].record["device"], Json("A"));
    }

    // --- editors ---

    void new_mapping_editors_are_independent_and_saved_in_order()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1)})}});
        const auto controller = make_controller();
        controller->add_mapping();
        controller->add_mapping();
        const QList<MappingEditorDialog *> editors = editors_of(*controller);
        QCOMPARE(editors.size(), 2);
        QVERIFY(editors[0] != editors[1]);
        for (MappingEditorDialog *editor : editors) {
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->windowTitle(), QStringLiteral("New Mapping"));
            QCOMPARE(editor->parentWidget(), controller->window);
            QVERIFY(!editor->isModal());
            // An entry without a record identity stands for a mapping that does not exist yet.
            // That is why two such editors can be open side by side, while a second request for an
            // existing mapping reuses its editor.
            QVERIFY(!controller->open_dialogs[editors.indexOf(editor)].record_identity);
        }

        editors[1]->name_input->setText(QStringLiteral("second opened"));
        editors[0]->name_input->setText(QStringLiteral("first opened"));
        for (MappingEditorDialog *editor : editors) {
            editor->trigger_input->setText(QStringLiteral("36"));
            editor->script_input->setPlainText(QStringLiteral("beep"));
        }
        // Saved in the reverse of the opening order, so that the list shows which order counts: a
        // new mapping is appended when it is saved, and "second opened" lands ahead of "first
        // opened".
        editors[1]->save_btn->click();
        editors[0]->save_btn->click();

        QCOMPARE(names(controller->mappings), (QStringList{"a", "second opened", "first opened"}));
        QCOMPARE(stored_profile()["mappings"].size(), std::size_t(3));
        QCOMPARE(controller->window->mapping_list->count(), 3);
        QVERIFY(controller->open_dialogs.isEmpty());
        // The entry leaves open_dialogs at once, but the dialog object is destroyed later from the
        // event loop. That delay is what makes it valid to take a QPointer to it here, after the
        // save.
        QPointer<MappingEditorDialog> gone(editors[0]);
        QTRY_VERIFY(gone.isNull());
    }

    void editing_an_open_mapping_brings_its_editor_forward()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "CC", 2)})}});
        const auto controller = make_controller();
        controller->edit_mapping(0);
        controller->edit_mapping(1);
        QCOMPARE(controller->open_dialogs.size(), 2);
        const QList<MappingEditorDialog *> before = editors_of(*controller);
        QCOMPARE(before[0]->name_input->text(), QStringLiteral("a"));
        QCOMPARE(before[1]->type_input->currentText(), QStringLiteral("CC"));

        controller->edit_mapping(0);
        // Comparing the pointers shows that the same two editors are still there in the same order
        // and that no third was opened.
        QCOMPARE(editors_of(*controller), before);
    }

    void rejected_editor_changes_nothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << QStringLiteral("cancel");
        QTest::newRow("close button") << QStringLiteral("close");
        QTest::newRow("Escape") << QStringLiteral("escape");
    }

    void rejected_editor_changes_nothing()
    {
        QFETCH(QString, how);
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1)})}});
        const QByteArray before = profile_bytes();
        const auto controller = make_controller();
        const QPointer<QWidget> card = first_card(*controller);
        // Makes sure there was a card to begin with, so that a null pointer at the end can only
        // mean that it was destroyed.
        QVERIFY(card);
        controller->edit_mapping(0);
        MappingEditorDialog *editor = editors_of(*controller).value(0);
        // The edit matters: it is what makes the editor ask before closing. The three ways out
        // must all lead to that question and, after Discard, to the same untouched state.
        editor->name_input->setText(QStringLiteral("changed"));

        // A changed editor asks first; Discard lets it go.
        ModalAnswerer discard([](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(QMessageBox::Discard)->click();
        });
        if (how == QLatin1String("cancel"))
            editor->cancel_btn->click();
        else if (how == QLatin1String("close"))
            editor->close();
        else
            QTest::keyClick(editor, Qt::Key_Escape);

        QVERIFY(discard.answered());
        QVERIFY(controller->open_dialogs.isEmpty());
        QCOMPARE(names(controller->mappings), QStringList{"a"});
        QCOMPARE(profile_bytes(), before);
        // Carries out pending deleteLater() calls now. A card replaced by a redraw might otherwise
        // still be waiting for its deletion and pass the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(card, "the list was redrawn");
    }

    void saved_edit_replaces_the_record_with_a_new_one()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2)})}});
        const auto controller = make_controller();
        const std::uint64_t old_identity = controller->mappings[0].identity;
        controller->edit_mapping(0);
        MappingEditorDialog *editor = editors_of(*controller).value(0);
        editor->trigger_input->setText(QStringLiteral("40"));
        editor->save_btn->click();

        QCOMPARE(names(controller->mappings), (QStringList{"a", "b"}));
        QCOMPARE(controller->mappings[0].record["trigger"], Json(40));
        // A save swaps in a new record instead of altering the old one, so whatever still holds
        // the old identity no longer finds it; padlock_choice_survives_an_editor_saved_meanwhile()
        // depends on this. The typed text "40" is stored as the number 40.
        QVERIFY(controller->mappings[0].identity != old_identity);
        QCOMPARE(stored_profile()["mappings"][0]["trigger"], Json(40));
    }

    // The list changes under an open editor: it keeps to its own record.
    void editor_follows_its_record()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2),
                                                     record("c", "NOTE ON", 3)})}});
        const auto controller = make_controller();
        controller->edit_mapping(2);
        MappingEditorDialog *editor_c = editors_of(*controller).value(0);

        // Deleting "a" turns a, b, c into b, c. The editor opened for index 2 now belongs to index
        // 1, so an editor that remembered its index would save outside the list.
        controller->delete_mapping(0);
        QCOMPARE(names(controller->mappings), (QStringList{"b", "c"}));
        // "c" now stands at 1: asking for it brings its editor, asking for "b" opens one.
        controller->edit_mapping(1);
        QCOMPARE(editors_of(*controller), QList<MappingEditorDialog *>{editor_c});
        controller->edit_mapping(0);
        QCOMPARE(controller->open_dialogs.size(), 2);
        // A newly opened editor is appended to open_dialogs, so "b" has its editor at position 1
        // although its mapping is at 0.
        MappingEditorDialog *editor_b = editors_of(*controller).value(1);
        QCOMPARE(editor_b->name_input->text(), QStringLiteral("b"));

        editor_c->name_input->setText(QStringLiteral("c edited"));
        editor_c->save_btn->click();
        QCOMPARE(names(controller->mappings), (QStringList{"b", "c edited"}));

        // A record deleted while its editor is open comes back at the end when saved.
        controller->delete_mapping(0);
        // At this point the list holds just "c edited". The record behind this editor is gone, so
        // saving cannot replace anything and appends instead of dropping what the user typed.
        editor_b->name_input->setText(QStringLiteral("b kept"));
        editor_b->save_btn->click();
        QCOMPARE(names(controller->mappings), (QStringList{"c edited", "b kept"}));
        QCOMPARE(stored_profile()["mappings"][1]["name"], Json("b kept"));
    }

    void learn_capture_goes_to_the_first_listening_editor()
    {
        const auto controller = make_controller();
        controller->add_mapping();
        controller->add_mapping();
        controller->add_mapping();
        const QList<MappingEditorDialog *> editors = editors_of(*controller);
        editors[1]->learn_btn->click();
        editors[2]->learn_btn->click();
        QVERIFY(!editors[0]->is_learning());
        QVERIFY(editors[1]->is_learning());

        // A Note On then a Note Off of one key, from a device no editor lists yet.
        controller->handle_midi_input(0x90, 36, 100, QStringLiteral("12:00:00"), QStringLiteral("X"));
        // The first message ends the learning of editors[1], so this one falls to editors[2].
        // Status 0x90 is Note On and 0x80 is Note Off, both on the first channel, with key 36 as
        // the trigger.
        controller->handle_midi_input(0x80, 36, 0, QStringLiteral("12:00:00"), QStringLiteral("X"));
        // Captures reach the editors through the event loop. Waiting for the later one is enough,
        // because by then the earlier one has been applied too.
        QTRY_VERIFY(!editors[2]->is_learning());

        QCOMPARE(editors[0]->trigger_input->text(), QString());
        QCOMPARE(editors[1]->type_input->currentText(), QStringLiteral("NOTE ON"));
        QCOMPARE(editors[1]->trigger_input->text(), QStringLiteral("36"));
        QCOMPARE(editors[1]->device_input->currentText(), QStringLiteral("X"));
        QCOMPARE(editors[2]->type_input->currentText(), QStringLiteral("NOTE OFF"));
        QCOMPARE(editors[1]->learn_btn->text(), QStringLiteral("✓ Captured!"));
        QVERIFY(test_runs_.isEmpty());

        // Nobody listens any more: a capture that arrives now is dropped.
        controller->_apply_midi_learn(QStringLiteral("CC"), 7, 1, QStringLiteral("Y"));
        // NOTE ON is what a new editor starts with, so finding it here, with an empty trigger,
        // shows that the CC capture for 7 reached nobody.
        QCOMPARE(editors[0]->type_input->currentText(), QStringLiteral("NOTE ON"));
        QCOMPARE(editors[0]->trigger_input->text(), QString());
    }

    // An encoder learnt by turning it: its next values choose the relative encoding.
    void learnt_encoder_turned_on_is_read_as_relative()
    {
        const auto controller = make_controller();
        controller->add_mapping();
        MappingEditorDialog *editor = editors_of(*controller).first();
        editor->learn_btn->click();
        // Status 0xB0 is a control change on the first channel, here controller 16 with value 1.
        // This one message fixes type and trigger and ends learning, but a single value cannot
        // tell a relative encoder from a fader near its lower end.
        controller->handle_midi_input(0xB0, 16, 1, QStringLiteral("12:00:00"), QStringLiteral("Knobs"));
        QTRY_VERIFY(!editor->is_learning());
        QCOMPARE(editor->type_input->currentText(), QStringLiteral("CC"));
        for (const int value : {1, 127, 1})
            controller->handle_midi_input(0xB0, 16, value, QStringLiteral("12:00:01"), QStringLiteral("Knobs"));
        // The values 1, 127, 1 jump between the two ends, which reads as one step up, one down,
        // one up. Once the encoding is settled, the editor must stop listening for more values.
        QTRY_COMPARE(editor->controller_options->relative_input->currentText(), QStringLiteral("Relative: 1 up, 127 down"));
        QVERIFY(!editor->controller_options->listening_for_encoder());
    }

    // A message that arrives while a save redraws the list, from a MIDI delivery thread,
    // is a capture for the editor still learning, whether or not the saved one was learning.
    void learn_capture_during_a_save_reaches_the_learning_editor_data()
    {
        QTest::addColumn<bool>("saved_was_learning");
        QTest::newRow("saved editor idle") << false;
        QTest::newRow("saved editor learning too") << true;
    }

    void learn_capture_during_a_save_reaches_the_learning_editor()
    {
        QFETCH(bool, saved_was_learning);
        Json list = Json::array();
        // The remainder keeps triggers within the MIDI range of 0 to 127; entry 299, for example,
        // gets 43. Redrawing a list this long takes a while, and the last check of the test waits
        // for the builder to finish.
        for (int i = 0; i < 300; ++i)
            list.push_back(record(("m" + std::to_string(i)).c_str(), "NOTE ON", i % 128));
        write_profile(Json{{"mappings", list}});
        const auto controller = make_controller();
        controller->edit_mapping(5);
        controller->add_mapping();
        const QList<MappingEditorDialog *> editors = editors_of(*controller);
        MappingEditorDialog *saved = editors[0];
        MappingEditorDialog *learning = editors[1];
        // The saved editor was opened first, so it stands ahead of the other among the listeners.
        // If it still counted as listening during its own save, it would swallow the message meant
        // for the second editor.
        if (saved_was_learning)
            saved->learn_btn->click();
        learning->learn_btn->click();

        bool sent = false;
        // Rows are inserted while accept() is redrawing, so the handler runs in the middle of the
        // save. The flag limits it to one message, since the signal is emitted again for later
        // rows.
        connect(controller->window->mapping_list->model(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (sent)
                return;
            sent = true;
            // The main thread blocks in join() until the delivery thread is done.
            // handle_midi_input() must therefore return without waiting for the main thread or for
            // a lock held during the redraw, or both would hang.
            std::thread([&controller] {
                controller->handle_midi_input(0xB0, 21, 64, QStringLiteral("12:00:00"), QStringLiteral("X"));
            }).join();
        });
        saved->name_input->setText(QStringLiteral("saved"));
        saved->accept();
        QVERIFY(sent);

        QTRY_VERIFY(!learning->is_learning());
        QCOMPARE(learning->type_input->currentText(), QStringLiteral("CC"));
        QCOMPARE(learning->trigger_input->text(), QStringLiteral("21"));
        QCOMPARE(learning->device_input->currentText(), QStringLiteral("X"));
        QCOMPARE(record_text(controller->mappings[5].record, "name"), QStringLiteral("saved"));
        QVERIFY(test_runs_.isEmpty());
        QTRY_VERIFY(controller->window->mapping_builder->finished());
    }

    // Checks that need the compiler's process: a card shows no warning until its result is
    // in, and a result lands only on the list that asked for it.
    void pending_checks_land_only_on_their_own_list()
    {
        QTemporaryDir dir;
        const QString checker = dir.filePath(QStringLiteral("osacompile"));
        QFile file(checker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Stands in for the compiler and looks for marker words in its fourth argument. SLOW
        // delays the answer by a second and INVALID makes it fail with a message; a text with
        // neither word exits at once with status 0.
        file.write("#!/bin/sh\ncase \"$4\" in *SLOW*) sleep 1;; esac\n"
                   "case \"$4\" in *INVALID*) echo 'syntax error' >&2; exit 1;; esac\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Swaps the compiler and keeps the current script runner path. It must come before the
        // controller is built, because the checks start with the first list.
        set_script_tool_paths(osascript_path(), checker);

        write_profile(Json{{"mappings", Json::array({record("slow", "NOTE ON", 1, "SLOW INVALID"),
                                                     record("other", "NOTE ON", 2, "beep")})}});
        // Not make_controller(), which would wait for the checks to finish and so skip the pending
        // state that this test is about.
        auto controller = make_test_controller(midi_system_);
        QCOMPARE(controller->window->mapping_list->count(), 2);
        QVERIFY(!card_at(*controller, 0)->warning_label);
        QVERIFY(!card_at(*controller, 1)->warning_label);
        // The slow check's mapping goes before its result is in; "other" moves up to 0.
        controller->delete_mapping(0);
        QTRY_VERIFY_WITH_TIMEOUT(controller->syntax_checks->idle(), WAIT_MS);
        // The queue being idle means that no check is running. The extra pause leaves time for a
        // late result to be delivered, which would wrongly mark "other", now standing at the
        // position that "slow" had.
        QTest::qWait(100);
        QCOMPARE(controller->window->mapping_list->count(), 1);
        QVERIFY(!card_at(*controller, 0)->warning_label);

        // Two positions wait for one script: one check marks both cards once it ends.
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1, "SLOW INVALID 2"),
                                                     record("b", "NOTE ON", 2, "beep"),
                                                     record("c", "NOTE ON", 3, "SLOW INVALID 2")})}});
        controller = make_test_controller(midi_system_);
        QVERIFY(!card_at(*controller, 0)->warning_label);
        QVERIFY(!card_at(*controller, 2)->warning_label);
        QTRY_VERIFY_WITH_TIMEOUT(card_at(*controller, 0)->warning_label, WAIT_MS);
        // Checked without another wait: the one result has to mark both positions in the same
        // step.
        QVERIFY(card_at(*controller, 2)->warning_label);
        QVERIFY(!card_at(*controller, 1)->warning_label);
    }

    // The first MIDI bring-up never holds up the window; until it ends the header keeps
    // its first state, and a quit meanwhile does not wait for it.
    void window_comes_before_the_first_midi_initialisation()
    {
        midi_system_->set_failing_probes(-1);
        // The factory below captures this shared copy by value, so it depends neither on the test
        // object nor on how long the member lives.
        const auto system = midi_system_;
        QElapsedTimer clock;
        clock.start();
        auto controller = std::make_unique<AppController>(qApp, [system] {
            MidiEngineOptions options;
            options.service = system;
            options.input_factory = system->input_factory();
            options.print = [](const QString &) {};
            options.retry_delay = 1s;
            options.backoff_slice = 1ms;
            // Leaves the first initialisation to the engine's start instead of doing it
            // beforehand, which is the arrangement under test. The one-second retry delay makes a
            // blocked window easy to tell from a prompt one.
            options.first_init_on_start = true;
            return std::make_unique<MIDIEngine>(options);
        });
        // Five failed probes with their waits would take 5 s.
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(controller->window->status_label->text(), QStringLiteral("Initializing..."));
        // isVisibleTo() asks whether the button would show along with its window, so the answer
        // does not depend on the window being on screen.
        QVERIFY(!controller->window->retry_btn->isVisibleTo(controller->window));
        QTRY_COMPARE_WITH_TIMEOUT(controller->window->status_label->text(), QStringLiteral("MIDI unavailable"),
                                  4 * WAIT_MS);
        QVERIFY(controller->window->retry_btn->isVisibleTo(controller->window));

        // Quitting in the middle of a second bring-up, started by Retry.
        midi_system_->set_failing_probes(-1);
        controller->window->retry_btn->click();
        // Lets the second bring-up get under way, so that the quit really interrupts one in
        // progress. The clock then covers both shutdown() and the destructor, and either of them
        // waiting out the retries would push it past the limit.
        QTest::qWait(100);
        clock.restart();
        controller->shutdown();
        controller.reset();
        QVERIFY(clock.elapsed() < 3000);
    }

    void learn_fills_type_trigger_and_channel_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("channel");
        // The low four bits of the status byte hold the channel counted from zero, while the
        // editor counts from one: 0x99 ends in 9 and gives channel 10, 0xBF ends in 15 and gives
        // 16. The high four bits give the type.
        QTest::newRow("note on, channel 10") << 0x99 << 38 << 90 << "NOTE ON" << "10";
        QTest::newRow("note off, channel 1") << 0x80 << 60 << 0 << "NOTE OFF" << "1";
        QTest::newRow("cc, channel 16") << 0xBF << 7 << 64 << "CC" << "16";
        QTest::newRow("program change, channel 3") << 0xC2 << 12 << 0 << "PROGRAM CHANGE" << "3";
    }

    void learn_fills_type_trigger_and_channel()
    {
        QFETCH(int, status);
        QFETCH(int, data);
        QFETCH(int, value);
        QFETCH(QString, type);
        QFETCH(QString, channel);
        const auto controller = make_controller();
        controller->add_mapping();
        MappingEditorDialog *editor = editors_of(*controller).value(0);
        // Establishes that a new editor starts without a fixed channel, so the number found later
        // must come from the capture.
        QCOMPARE(editor->channel_input->currentText(), QStringLiteral("Any"));
        editor->learn_btn->click();

        controller->handle_midi_input(status, data, value, QStringLiteral("12:00:00"), QStringLiteral("Pedal"));
        QTRY_VERIFY(!editor->is_learning());
        QCOMPARE(editor->type_input->currentText(), type);
        QCOMPARE(editor->trigger_input->text(), QString::number(data));
        QCOMPARE(editor->channel_input->currentText(), channel);

        editor->script_input->setPlainText(QStringLiteral("beep"));
        editor->save_btn->click();
        const Json stored = stored_profile()["mappings"][0];
        QCOMPARE(QString::fromStdString(stored["type"].get<std::string>()), type);
        QCOMPARE(stored["trigger"], Json(data));
        // The channel is text in the editor but has to be stored as a number, so "10" in the box
        // becomes 10 in the profile.
        QCOMPARE(stored["channel"], Json(channel.toInt()));
    }

    void plugged_device_reaches_open_editors()
    {
        const auto controller = make_controller();
        plug(*controller, {QStringLiteral("A")});
        controller->add_mapping();
        MappingEditorDialog *editor = editors_of(*controller).value(0);
        // Chosen before the second device appears, because refilling the device list must not lose
        // the current selection. The engine knowing "B" does not yet mean that the editor does,
        // hence the separate wait for its items.
        editor->set_device(QStringLiteral("A"));

        plug(*controller, {QStringLiteral("A"), QStringLiteral("B")});
        QTRY_VERIFY_WITH_TIMEOUT(editor->device_input->items().contains(QStringLiteral("B")), WAIT_MS);
        QCOMPARE(editor->device_input->currentText(), QStringLiteral("A"));
    }

    void padlock_choice_survives_an_editor_saved_meanwhile()
    {
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1)})}});
        const auto controller = make_controller();
        plug(*controller, {QStringLiteral("A")});
        controller->edit_mapping(0);
        MappingEditorDialog *editor = editors_of(*controller).value(0);

        // The record asked about is replaced while the question is open (a quit's Save).
        ModalAnswerer answer([&](QWidget *modal) {
            // Saving gives the record a new identity while the question is still open, so the
            // answer accepted on the next line refers to a record that is gone.
            editor->accept();
            qobject_cast<QInputDialog *>(modal)->accept();
        });
        controller->toggle_device_lock(0);
        QVERIFY(answer.answered());
        QCOMPARE(controller->mappings.size(), std::size_t(1));
        // The answer is dropped, not applied to whatever now stands at index 0: the saved record
        // keeps its empty device.
        QCOMPARE(controller->mappings[0].record["device"], Json(""));
    }

    // A pad's light goes to the device it came from and shows in the Live Monitor as a row
    // of its own; ▶ lights the pad of the mapping's own device.
    void pad_light_reaches_the_device_and_the_monitor()
    {
        Json pad = record("pad", "NOTE ON", 36);
        pad["feedback"] = true;
        Json locked = record("locked", "NOTE ON", 37);
        locked["device"] = "Pads";
        locked["device_locked"] = true;
        locked["feedback"] = true;
        write_profile(Json{{"mappings", Json::array({pad, locked})}});
        const auto controller = make_controller();
        // Answers each run with success, immediately and on the calling thread. The handler may be
        // empty, so it is tested before the call.
        controller->run_script_async = [](const QString &, std::uint64_t, const ScriptResultHandler &on_result) {
            if (on_result)
                on_result(ScriptResult{true, QStringLiteral("true")});
        };
        controller->window->show();
        plug(*controller, {QStringLiteral("Pads")});

        // Status 0x92 is Note On for the third channel. The light goes back as 146 36 127: 146 is
        // 0x92 in decimal, so channel and key are those of the pad, and the velocity is 127
        // instead of the 100 received.
        QVERIFY(midi_system_->send(QStringLiteral("Pads"), {0x92, 36, 100}));
        QTRY_COMPARE_WITH_TIMEOUT(midi_system_->lights(), QStringList{"Pads 146 36 127"}, WAIT_MS);
        QListWidget *log = controller->window->log_list;
        // One row for the incoming note and one for the light. The loop tells them apart by the
        // card's direction property and does not rely on their order.
        QTRY_COMPARE_WITH_TIMEOUT(log->count(), 2, WAIT_MS);
        const MonitorEventCard *light = nullptr;
        for (int row = 0; row < log->count(); ++row) {
            const auto *card = qobject_cast<MonitorEventCard *>(log->itemWidget(log->item(row)));
            if (card && card->property("direction").toString() == QStringLiteral("out"))
                light = card;
        }
        QVERIFY(light);
        QCOMPARE(light->device_label->text(), QStringLiteral("→ Pads"));
        QCOMPARE(light->value_label->text(), QStringLiteral("Velocity: 127"));

        controller->test_mapping(1);
        // A test run has no incoming message to copy from. The second light uses the device stored
        // in the mapping and 144, which is 0x90, the first channel, as this record names no
        // channel.
        QTRY_COMPARE_WITH_TIMEOUT(midi_system_->lights(), (QStringList{"Pads 146 36 127", "Pads 144 37 127"}), WAIT_MS);
    }

    // A script's failure reaches the window from the thread that ran it: a Live Monitor row
    // naming the mapping and the error's first line, and the card's last-run state, which
    // a redraw keeps and a later good run replaces.
    void script_failure_shows_in_the_window()
    {
        write_profile(Json{{"mappings", Json::array({record("Play", "NOTE ON", 36), record("Mute", "NOTE ON", 37)})}});
        const auto controller = make_controller();
        // The text starts with a blank line and an indent on purpose: what the window shows must
        // be the first line with content, trimmed, without the line after it.
        ScriptResult answer{false, QStringLiteral("\n  0:4: execution error: Can’t get window 9. (-1728)\nsecond line")};
        controller->run_script_async = [&answer](const QString &, std::uint64_t, const ScriptResultHandler &on_result) {
            // The handler and the result are copied into the thread, because the handler's
            // reference ends with this call and answer is overwritten further down. Answering from
            // a second thread makes the result cross over to the window as it would from a real
            // run.
            std::thread([on_result, result = answer] { on_result(result); }).detach();
        };
        controller->window->show();
        plug(*controller, {QStringLiteral("Pads")});

        QVERIFY(midi_system_->send(QStringLiteral("Pads"), {0x90, 36, 100}));
        QListWidget *log = controller->window->log_list;
        // Searches the log on each call and returns null until the failure row exists, so it can
        // serve as the condition of a poll.
        const auto failure_row = [log]() -> ScriptFailureCard * {
            for (int row = 0; row < log->count(); ++row) {
                if (auto *card = qobject_cast<ScriptFailureCard *>(log->itemWidget(log->item(row))))
                    return card;
            }
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(failure_row(), WAIT_MS);
        const QString first_line = QStringLiteral("0:4: execution error: Can’t get window 9. (-1728)");
        QCOMPARE(failure_row()->name_label->text(), QStringLiteral("Play"));
        QCOMPARE(failure_row()->error_label->text(), first_line);
        QVERIFY(failure_row()->accessibleName().contains(QStringLiteral("script failed, Play, ") + first_line));

        const QString failed_text = QStringLiteral("Last run failed: ") + first_line;
        QTRY_VERIFY_WITH_TIMEOUT(card_at(*controller, 0)->last_run_label, WAIT_MS);
        QCOMPARE(card_at(*controller, 0)->last_run_label->toolTip(), failed_text);
        QCOMPARE(card_at(*controller, 0)->last_run_label->accessibleName(), failed_text);
        QVERIFY(card_at(*controller, 0)->accessibleName().endsWith(failed_text));
        // The list item carries the same text as the card, so both have to be updated when the
        // last-run state changes.
        QVERIFY(controller->window->mapping_list->item(0)->data(Qt::AccessibleTextRole).toString().endsWith(failed_text));
        QVERIFY(!card_at(*controller, 1)->last_run_label);

        // A redraw after a change elsewhere (Mute deleted) builds the card again with its state.
        controller->delete_mapping(1);
        QTRY_COMPARE_WITH_TIMEOUT(controller->window->mapping_list->count(), 1, WAIT_MS);
        // handle_theme_change() finds the controller through this application property. It is
        // cleared again right after the call, so that no pointer to the controller is left behind
        // when the test ends.
        qApp->setProperty(CONTROLLER_PROPERTY, QVariant::fromValue<QObject *>(controller.get()));
        const QPointer<QWidget> old_card = first_card(*controller);
        // Switches to the opposite of the current scheme, because active_theme is global and may
        // have been left dark or light by another test.
        handle_theme_change(active_theme.is_dark ? ColorScheme::Light : ColorScheme::Dark);
        qApp->setProperty(CONTROLLER_PROPERTY, QVariant());
        // The old card must be gone before the label is looked at, or the check would pass on the
        // card from before the redraw. The card is tested before its label because there may be
        // none for a moment.
        QTRY_VERIFY_WITH_TIMEOUT(!old_card && card_at(*controller, 0) && card_at(*controller, 0)->last_run_label, WAIT_MS);
        QCOMPARE(card_at(*controller, 0)->last_run_label->toolTip(), failed_text);

        answer = ScriptResult{true, QStringLiteral("done")};
        const int rows = log->count();
        controller->test_mapping(0);
        QTRY_COMPARE_WITH_TIMEOUT(card_at(*controller, 0)->last_run_label->toolTip(), QStringLiteral("Last run OK"), WAIT_MS);
        QCOMPARE(card_at(*controller, 0)->last_run_label->property("lastRun").toString(), QStringLiteral("ok"));
        // Log rows are flushed in intervals, so two of them are waited out before counting. An
        // unchanged count shows that a good run updates the card but adds no row.
        QTest::qWait(2 * MainWindow::LOG_FLUSH_MS);
        QCOMPARE(log->count(), rows);
    }

    void shutdown_stops_the_engine()
    {
        const auto controller = make_controller();
        plug(*controller, {QStringLiteral("A")});
        controller->shutdown();
        // Being at index 0 means that nothing else was printed through the sink before the
        // shutdown. value(0) yields an empty string if nothing was printed, so the comparison
        // fails cleanly.
        QCOMPARE(printed_.value(0), QStringLiteral("[Controller] Graceful shutdown..."));
        QVERIFY(controller->midi->get_connected_devices().isEmpty());
        QCOMPARE(midi_system_->open_inputs(), 0);
    }

    void appearance_switch_recolours_and_redraws_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << ColorScheme::Dark << true;
        QTest::newRow("light") << ColorScheme::Light << false;
        // A system that reports no preference must still end up with a definite set of colours,
        // and that is the light one.
        QTest::newRow("unknown reads as light") << ColorScheme::Unknown << false;
    }

    void appearance_switch_recolours_and_redraws()
    {
        QFETCH(ColorScheme, scheme);
        QFETCH(bool, dark);
        write_profile(Json{{"mappings", Json::array({record("a", "NOTE ON", 1), record("b", "NOTE ON", 2)})}});
        auto controller = make_controller();
        qApp->setProperty(CONTROLLER_PROPERTY, QVariant::fromValue<QObject *>(controller.get()));
        const int compiles = tools_->compiles();
        const QPointer<QWidget> card = first_card(*controller);

        // Everything visible has to follow from this one call: the global theme, the application
        // palette, the style sheet and, through the registered controller, a redrawn list. The
        // disabled colours are checked separately because a palette keeps its own set for disabled
        // widgets.
        handle_theme_change(scheme);

        QCOMPARE(active_theme.is_dark, dark);
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Window), QColor(active_theme.CLR_BG));
        QCOMPARE(palette.color(QPalette::Base), QColor(active_theme.CLR_SURFACE));
        QCOMPARE(palette.color(QPalette::Highlight), QColor(active_theme.CLR_ACCENT));
        QCOMPARE(palette.color(QPalette::HighlightedText), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(active_theme.CLR_MUTED));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(active_theme.CLR_MUTED));
        QCOMPARE(qApp->styleSheet(), get_global_style(active_theme));
        QTRY_VERIFY(!card);
        // Recolouring replaces the cards but leaves the scripts as they are, so the compiler must
        // not run again.
        QCOMPARE(tools_->compiles(), compiles);

        // Cleared before the controller is destroyed, so that the next theme change cannot reach a
        // deleted object through the property.
        qApp->setProperty(CONTROLLER_PROPERTY, QVariant());
        controller.reset();
        // Without a controller (the first call at start-up) only the colours change.
        handle_theme_change(ColorScheme::Dark);
        QVERIFY(active_theme.is_dark);
    }

    void assets_are_found_from_the_build_tree()
    {
        const QString path = resource_path(QStringLiteral("assets/Logo_Grey.svg"));
        // The expected path starts one folder above the test binary: for a binary in build/tests
        // it is build/assets/Logo_Grey.svg. cleanPath() resolves the ".." because the two strings
        // are compared literally.
        QCOMPARE(path, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../assets/Logo_Grey.svg"));
    }
};

// Supplies main() with the application object that the widgets need. As the test class is declared
// in a source file and not in a header, its moc output has to be included below it.
QTEST_MAIN(TestController)
#include "tst_controller.moc"
