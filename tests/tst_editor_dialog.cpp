/*
 * Drives MappingEditorDialog through its widgets and checks the records, labels, focus and dialog
 * results that come out. Two shell scripts, written once into a temporary folder, take the place
 * of the AppleScript tools and log their calls beside themselves, so a test can count lines to see
 * what was started. Before each row init() deletes these logs, sets the tool paths again and
 * restores the dark theme. Functions ending in _data fill the table for the test of the same name,
 * which then runs once per row. Checks and button flashes end later, so tests wait with the QTRY
 * macros, and use a fixed wait where the point is that nothing more happens.
 */
#include "support/modal_answerer.h"
#include "support/test_support.h"
#include "ui/dropdown_button.h"
#include "ui/contrast.h"
#include "ui/controller_options_box.h"
#include "ui/editor_dialog.h"
#include "ui/styles.h"
#include "ui/theme.h"
#include "utils/applescript.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTextCursor>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <future>

namespace {

// A syntax checker whose answer depends on the script: "FAIL" anywhere fails with a
// fixed message, "SLOW" takes a second and is logged again when done. Every call is logged.
const char *FAKE_OSACOMPILE = R"(#!/bin/sh
script="$4"
echo "$script" >> "$(dirname "$0")/compile.log"
case "$script" in
*SLOW*) sleep 1; echo "$script" >> "$(dirname "$0")/slow.log" ;;
esac
case "$script" in
*FAIL*) printf 'syntax error: Expected end of line but found identifier.' >&2; exit 1 ;;
esac
exit 0
)";

// Logs the script it was asked to run.
const char *FAKE_OSASCRIPT = R"(#!/bin/sh
for last; do :; done
printf '%s\n' "$last" >> "$(dirname "$0")/run.log"
)";

// Differs from the form's defaults in each field it sets: range 10 to 90 instead of 0 to 127,
// pass_value off, and a locked device that the test does not list as connected. A field the editor
// forgot to load would therefore show.
Json cc_record()
{
    return Json{{"name", "Volume fader"}, {"type", "CC"},         {"trigger", 7},
                {"script", "set volume output volume (midi_value / 127 * 100)"},
                {"device", "Pad A"},      {"device_locked", true}, {"cc_min", 10},
                {"cc_max", 90},           {"pass_value", false}};
}

} // namespace

// QtTest runs the private slots in the order they are declared. The two log helpers sit in a plain
// private section, so they are not taken for tests.
class TestEditorDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void new_editor_shows_form_defaults_data();
    void new_editor_shows_form_defaults();
    void editor_is_filled_from_a_record();
    void unknown_type_and_missing_keys_are_kept();
    void channel_and_program_change_round_trip_data();
    void channel_and_program_change_round_trip();
    void controller_options_round_trip_data();
    void controller_options_round_trip();
    void controller_options_chosen_in_the_form();
    void learnt_encoder_is_offered_relative_mode_data();
    void learnt_encoder_is_offered_relative_mode();
    void title_follows_the_description_data();
    void title_follows_the_description();

    void get_data_builds_the_record_data();
    void get_data_builds_the_record();
    void save_refuses_a_trigger_outside_whole_numbers_0_to_127_data();
    void save_refuses_a_trigger_outside_whole_numbers_0_to_127();
    void save_accepts_a_good_trigger_and_clears_the_message();
    void save_refuses_a_missing_trigger_or_script_data();
    void save_refuses_a_missing_trigger_or_script();
    void changed_editor_asks_before_closing_data();
    void changed_editor_asks_before_closing();
    void keys_save_and_tab_leaves_the_script();
    void tab_order_is_form_then_buttons_then_guidance();
    void editor_fits_a_small_screen();

    void type_switch_keeps_rows_in_place();
    void return_in_one_line_fields_only_clears_focus();
    void minimum_size_clips_nothing_data();
    void minimum_size_clips_nothing();

    void learn_button_states();
    void capture_flash_returns_to_rest_and_ends_a_new_listen();
    void learning_flag_is_readable_from_another_thread();

    void device_list_rebuild_data();
    void device_list_rebuild();
    void set_device_adds_and_selects();

    void syntax_result_rows_data();
    void syntax_result_rows();
    void empty_script_starts_no_check();
    void quick_changes_start_one_check();
    void existing_mapping_is_checked_at_once_and_shows_the_result();
    void result_for_a_closed_editor_is_dropped();
    void older_check_never_overwrites_a_newer_one_data();
    void older_check_never_overwrites_a_newer_one();
    void test_script_runs_the_trimmed_text();

    void recorder_records_a_combination_data();
    void recorder_records_a_combination();
    void recorder_inserts_at_the_cursor_as_one_undo_step();
    void recorder_waits_through_lone_modifiers();
    void recorder_stops_on_escape_with_modifiers();
    void escape_outside_recording_rejects();
    void recorder_returns_to_rest_and_ends_a_new_recording();
    void key_in_another_window_goes_to_the_recording_editor();
    void two_recording_editors_last_started_wins();
    void finishing_the_editor_ends_recording();

    void guidance_panel_structure();
#ifndef Q_OS_MACOS
    // The Mac build names the Mac's own apps and keys.
    void guidance_names_nothing_only_a_mac_has_data();
    void guidance_names_nothing_only_a_mac_has();
#endif
    void copy_puts_the_snippet_on_the_clipboard();
    void closing_during_a_copy_flash_is_harmless();

private:
    int log_lines(const char *name) const;
    QStringList run_log() const;

    // Holds the fake tools and their logs. It belongs to the test object, so it stays in place
    // across all tests and is removed with the object.
    QTemporaryDir tools_;
};

void TestEditorDialog::initTestCase()
{
    QVERIFY(tools_.isValid());
    // QFile creates files without execute permission, so it is added here; the tools are started
    // as programs. Closing first puts the whole script on disk before it can be run.
    const auto write_tool = [this](const QString &name, const char *body) {
        QFile file(tools_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    write_tool(QStringLiteral("osacompile"), FAKE_OSACOMPILE);
    write_tool(QStringLiteral("osascript"), FAKE_OSASCRIPT);
    set_script_tool_paths(tools_.filePath(QStringLiteral("osascript")),
                          tools_.filePath(QStringLiteral("osacompile")));
}

void TestEditorDialog::init()
{
    // Removing a log that was not written just returns false, so the first test needs no special
    // case.
    for (const char *name : {"compile.log", "run.log", "slow.log"})
        QFile::remove(tools_.filePath(QString::fromLatin1(name)));
    // Setting the tools again forgets the results kept from earlier tests, so that every
    // test's checks reach the fake compiler and its logs.
    set_script_tool_paths(tools_.filePath(QStringLiteral("osascript")),
                          tools_.filePath(QStringLiteral("osacompile")));
    // Some tests switch to the light theme and end with it. Colour checks read active_theme, so
    // each row starts again from the dark one.
    active_theme.reinit(true);
}

// Counts calls by counting newlines, which works because the fake tool writes each script with one
// newline after it. A script of two lines would count as two calls, so tests that use this number
// keep to one-line scripts. No log yet means 0 calls.
int TestEditorDialog::log_lines(const char *name) const
{
    QFile file(tools_.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count('\n');
}

// Skipping empty parts drops the piece after the last newline: a log of one line and its newline
// gives one entry, not two. A missing log gives an empty list.
QStringList TestEditorDialog::run_log() const
{
    QFile file(tools_.filePath(QStringLiteral("run.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// No record at all and a record with no keys must give the same form, down to the title "New
// Mapping".
void TestEditorDialog::new_editor_shows_form_defaults_data()
{
    QTest::addColumn<bool>("empty_object");
    QTest::newRow("no record") << false;
    QTest::newRow("record without keys") << true;
}

void TestEditorDialog::new_editor_shows_form_defaults()
{
    QFETCH(bool, empty_object);
    const std::optional<Json> record =
        empty_object ? std::optional<Json>(Json::object()) : std::nullopt;
    MappingEditorDialog dialog(nullptr, record, {QStringLiteral("Pad A"), QStringLiteral("Keys")});

    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Mapping"));
    QCOMPARE(dialog.name_input->text(), QString());
    QCOMPARE(dialog.device_input->items(),
             (QStringList{QStringLiteral("None"), QStringLiteral("Pad A"), QStringLiteral("Keys")}));
    QCOMPARE(dialog.device_input->currentText(), QStringLiteral("None"));
    QCOMPARE(dialog.type_input->items(),
             (QStringList{QStringLiteral("NOTE ON"), QStringLiteral("NOTE OFF"), QStringLiteral("CC"),
                          QStringLiteral("PROGRAM CHANGE")}));
    // "Any" and the channels 1 to 16 make 17 entries.
    QCOMPARE(dialog.channel_input->items().size(), 17);
    QCOMPARE(dialog.channel_input->items().first(), QStringLiteral("Any"));
    QCOMPARE(dialog.channel_input->items().last(), QStringLiteral("16"));
    QCOMPARE(dialog.channel_input->currentText(), QStringLiteral("Any"));
    QCOMPARE(dialog.type_input->currentText(), QStringLiteral("NOTE ON"));
    QCOMPARE(dialog.trigger_input->text(), QString());
    // Uses isHidden() because the dialog is not shown here: isVisible() would be false for every
    // child of an unshown window, while isHidden() tells which rows the form itself has hidden.
    QVERIFY(dialog.cc_range_row->isHidden());
    QVERIFY(dialog._cc_range_label->isHidden());
    QVERIFY(dialog.pass_value_cb->isHidden());
    QCOMPARE(dialog.cc_min_input->value(), 0);
    QCOMPARE(dialog.cc_max_input->value(), 127);
    QVERIFY(dialog.pass_value_cb->isChecked());
    QCOMPARE(dialog.script_input->toPlainText(), QString());
    QCOMPARE(dialog.status_label->text(), QStringLiteral("Syntax: Pending..."));
    QCOMPARE(dialog.learn_btn->text(), QStringLiteral("👂 MIDI Learn"));
    QCOMPARE(dialog.shortcut_btn->text(), QStringLiteral("👂 Record Keyboard Shortcut"));
    QVERIFY(!dialog.is_learning());
    QVERIFY(!dialog.is_recording);
    // Filling the empty form must not count as an edit of the script, or a check would be waiting
    // already.
    QVERIFY(!dialog.val_timer->isActive());
    // 1050 by 700 where the screen (less a window frame) has room; the test screen has not.
    const QSize room = dialog.screen()->availableGeometry().size() - QSize(16, 48);
    // boundedTo() takes the smaller value of each dimension and expandedTo() then lifts it to the
    // minimum. With 800 by 800 available the room is 784 by 752, which gives 784 by 700 unless the
    // minimum is larger.
    QCOMPARE(dialog.size(), QSize(1050, 700).boundedTo(room).expandedTo(dialog.minimumSize()));
    QVERIFY(dialog.width() <= room.width() && dialog.height() <= room.height());
}

void TestEditorDialog::editor_is_filled_from_a_record()
{
    const Json record = cc_record();
    // A copy to compare with after the editor was built, which must leave the caller's record as
    // it was.
    const Json before = record;
    MappingEditorDialog dialog(nullptr, record, {QStringLiteral("Keys")});

    QCOMPARE(record, before);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Mapping — Volume fader"));
    QCOMPARE(dialog.name_input->text(), QStringLiteral("Volume fader"));
    // Not connected: listed after the connected devices and selected.
    QCOMPARE(dialog.device_input->items(),
             (QStringList{QStringLiteral("None"), QStringLiteral("Keys"), QStringLiteral("Pad A")}));
    QCOMPARE(dialog.device_input->currentText(), QStringLiteral("Pad A"));
    QCOMPARE(dialog.type_input->currentText(), QStringLiteral("CC"));
    QCOMPARE(dialog.trigger_input->text(), QStringLiteral("7"));
    QCOMPARE(dialog.cc_min_input->value(), 10);
    QCOMPARE(dialog.cc_max_input->value(), 90);
    QVERIFY(!dialog.pass_value_cb->isChecked());
    QVERIFY(!dialog.cc_range_row->isHidden());
    QVERIFY(!dialog._cc_range_label->isHidden());
    QVERIFY(!dialog.pass_value_cb->isHidden());

    // Saved back unchanged.
    QCOMPARE(*dialog.get_data(), record);
}

// A type the list does not offer is still shown and saved, not replaced by a known one. The range
// -5 to 300 shows as 0 to 127, and since the type is not CC the saved record has no range at all.
// Keys that were missing are filled in, which makes six.
void TestEditorDialog::unknown_type_and_missing_keys_are_kept()
{
    const Json record{{"type", "PITCH"}, {"cc_min", -5}, {"cc_max", 300}};
    MappingEditorDialog dialog(nullptr, record, {});

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Mapping"));
    QCOMPARE(dialog.type_input->currentText(), QStringLiteral("PITCH"));
    QVERIFY(dialog.cc_range_row->isHidden());
    QCOMPARE(dialog.cc_min_input->value(), 0);
    QCOMPARE(dialog.cc_max_input->value(), 127);
    QCOMPARE(dialog.trigger_input->text(), QString());
    QVERIFY(dialog.pass_value_cb->isChecked());

    const Json data = *dialog.get_data();
    // Comparing the dumped text rather than the objects checks the order of the keys as well as
    // their values.
    QCOMPARE(data.dump(), Json({{"name", ""}, {"type", "PITCH"}, {"trigger", 0}, {"script", ""},
                                {"device", ""}, {"device_locked", false}})
                              .dump());
}

// Records are kept as JSON text so that the saved form can be compared byte for byte. "Any" is
// stored by leaving the channel key out, so a record without one must not gain it by being opened
// and saved.
void TestEditorDialog::channel_and_program_change_round_trip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray plain = R"({"name":"p","type":"NOTE ON","trigger":36,"script":"","device":"","device_locked":false})";
    QTest::newRow("no channel stays without one") << plain << "Any" << plain;
    const QByteArray drums =
        R"({"name":"p","type":"NOTE ON","trigger":36,"script":"","device":"","device_locked":false,"channel":10})";
    QTest::newRow("channel 10 kept") << drums << "10" << drums;
    const QByteArray preset =
        R"({"name":"p","type":"PROGRAM CHANGE","trigger":5,"script":"","device":"","device_locked":false,"channel":1})";
    QTest::newRow("program change") << preset << "1" << preset;
    QTest::newRow("a channel outside 1-16 shows Any and is dropped")
        << QByteArray(R"({"name":"p","type":"NOTE ON","trigger":36,"script":"","device":"","device_locked":false,"channel":0})")
        << "Any" << plain;
}

void TestEditorDialog::channel_and_program_change_round_trip()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, channel);
    QFETCH(QByteArray, saved);
    MappingEditorDialog dialog(nullptr, Json::parse(record.toStdString()), {});
    QCOMPARE(dialog.channel_input->currentText(), channel);
    // The range row and the value box belong to CC, and none of these rows has that type.
    QVERIFY(dialog.cc_range_row->isHidden());
    QVERIFY(dialog.pass_value_cb->isHidden());
    QCOMPARE(QByteArray::fromStdString(dialog.get_data()->dump()), saved);
}

// Each row gives a record and the state its three options should show. A missing key means the
// option is off, or absolute for the encoder; the third row makes sure that opening and saving
// such a record adds no new key.
void TestEditorDialog::controller_options_round_trip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<bool>("velocity");

    QTest::newRow("pad with light and velocity")
        << QByteArray(R"({"name":"p","type":"NOTE ON","trigger":36,"script":"","device":"","device_locked":false,)"
                      R"("feedback":true,"pass_velocity":true})")
        << true << "Absolute (0-127)" << true;
    QTest::newRow("encoder with its ring")
        << QByteArray(R"({"name":"e","type":"CC","trigger":16,"script":"","device":"","device_locked":false,)"
                      R"("cc_min":0,"cc_max":127,"pass_value":true,"channel":2,"feedback":true,"relative":"sign_magnitude"})")
        << true << "Relative: 1 up, 65 down" << false;
    QTest::newRow("older record gets nothing new")
        << QByteArray(R"({"name":"f","type":"CC","trigger":7,"script":"","device":"","device_locked":false,)"
                      R"("cc_min":0,"cc_max":127,"pass_value":false})")
        << false << "Absolute (0-127)" << false;
    QTest::newRow("note off lights too")
        << QByteArray(R"({"name":"o","type":"NOTE OFF","trigger":36,"script":"","device":"","device_locked":false,)"
                      R"("feedback":true})")
        << true << "Absolute (0-127)" << false;
}

// A record is shown with its options and saved back byte for byte.
void TestEditorDialog::controller_options_round_trip()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, feedback);
    QFETCH(QString, encoder);
    QFETCH(bool, velocity);
    MappingEditorDialog dialog(nullptr, Json::parse(record.toStdString()), {});
    ControllerOptionsBox *box = dialog.controller_options;
    QCOMPARE(box->feedback_cb->isChecked(), feedback);
    QCOMPARE(box->relative_input->currentText(), encoder);
    QCOMPARE(box->velocity_cb->isChecked(), velocity);
    const bool is_cc = dialog.type_input->currentText() == QStringLiteral("CC");
    // The encoder choice goes with CC and the velocity box with NOTE ON. A relative encoder sends
    // steps up or down rather than a position, so the range fields are disabled for it.
    QCOMPARE(box->relative_input->isHidden(), !is_cc);
    QCOMPARE(box->velocity_cb->isHidden(), dialog.type_input->currentText() != QStringLiteral("NOTE ON"));
    QCOMPARE(dialog.cc_range_row->isEnabled(), encoder == QStringLiteral("Absolute (0-127)"));
    QCOMPARE(QByteArray::fromStdString(dialog.get_data()->dump()), record);
}

// What the form offers becomes the record; options the type cannot use are left out.
void TestEditorDialog::controller_options_chosen_in_the_form()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.trigger_input->setText(QStringLiteral("16"));
    ControllerOptionsBox *box = dialog.controller_options;
    // Both options are ticked while the type is NOTE ON, which can use both. The later switches of
    // type then show which of them still reach the record: feedback stays for CC while
    // pass_velocity drops out.
    box->feedback_cb->setChecked(true);
    box->velocity_cb->setChecked(true);
    QCOMPARE(QByteArray::fromStdString(dialog.get_data()->dump()),
             QByteArray(R"({"name":"","type":"NOTE ON","trigger":16,"script":"","device":"","device_locked":false,)"
                        R"("feedback":true,"pass_velocity":true})"));

    dialog.type_input->setCurrentText(QStringLiteral("CC"));
    box->relative_input->setCurrentText(QStringLiteral("Relative: 1 up, 127 down"));
    // Disabled is not the same as left out: the record below still carries cc_min, cc_max and
    // pass_value beside the relative mode.
    QVERIFY(!dialog.cc_range_row->isEnabled());
    QVERIFY(!dialog.pass_value_cb->isEnabled());
    QCOMPARE(QByteArray::fromStdString(dialog.get_data()->dump()),
             QByteArray(R"({"name":"","type":"CC","trigger":16,"script":"","device":"","device_locked":false,)"
                        R"("cc_min":0,"cc_max":127,"pass_value":true,"feedback":true,"relative":"twos_complement"})"));

    dialog.type_input->setCurrentText(QStringLiteral("PROGRAM CHANGE"));
    QVERIFY(box->feedback_cb->isHidden());
    // The six are name, type, trigger, script, device and device_locked. Feedback and the relative
    // mode are dropped although they were chosen before the switch.
    QCOMPARE(dialog.get_data()->size(), std::size_t(6));
}

// Three values decide. 1, 1, 127 reads as up, up, down in the first mode and 65, 65, 63 as the
// same in the second, while 40, 41, 42 are neighbouring positions of an ordinary knob and leave
// the mode absolute.
void TestEditorDialog::learnt_encoder_is_offered_relative_mode_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("encoder");
    QTest::newRow("twos complement") << QList<int>{1, 1, 127} << "Relative: 1 up, 127 down";
    QTest::newRow("binary offset") << QList<int>{65, 65, 63} << "Relative: 65 up, 63 down";
    QTest::newRow("a knob turned slowly") << QList<int>{40, 41, 42} << "Absolute (0-127)";
}

// After MIDI learn takes a controller, its next values tell an endless encoder; other
// controllers and devices are not listened to.
void TestEditorDialog::learnt_encoder_is_offered_relative_mode()
{
    QFETCH(QList<int>, values);
    QFETCH(QString, encoder);
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.type_input->setCurrentText(QStringLiteral("CC"));
    ControllerOptionsBox *box = dialog.controller_options;
    // Listens for controller 16 on "Knobs". The next three calls each differ in one respect:
    // another controller, another device, and 0x90, a Note On, instead of 0xB0, a Control Change.
    box->listen_for_encoder(16, QStringLiteral("Knobs"));
    box->hear(0xB0, 17, 1, QStringLiteral("Knobs"));
    box->hear(0xB0, 16, 1, QStringLiteral("Other"));
    box->hear(0x90, 16, 1, QStringLiteral("Knobs"));
    for (const int value : values) {
        // Checked before each value, so that a decision after one or two values fails the test. It
        // also shows that the three unrelated messages were not counted, since they would have
        // used up the listening.
        QVERIFY(box->listening_for_encoder());
        box->hear(0xB0, 16, value, QStringLiteral("Knobs"));
    }
    // Listening ends after the third value whatever the outcome, also when the control turned out
    // to be absolute.
    QVERIFY(!box->listening_for_encoder());
    QCOMPARE(box->relative_input->currentText(), encoder);
    // The hint goes with a change the editor made by itself, so it stays hidden when the mode was
    // left as it was.
    QCOMPARE(box->relative_hint->isHidden(), encoder == QStringLiteral("Absolute (0-127)"));
}

// The title uses the description without the blanks around it, and one made of blanks counts as
// empty, which leaves the dash out as well.
void TestEditorDialog::title_follows_the_description_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("new, blanks around") << false << QStringLiteral("  Play  ")
                                        << QStringLiteral("New Mapping — Play");
    QTest::newRow("new, only blanks") << false << QStringLiteral("   ") << QStringLiteral("New Mapping");
    QTest::newRow("edit, cleared") << true << QString() << QStringLiteral("Edit Mapping");
    QTest::newRow("edit, renamed") << true << QStringLiteral("Undo")
                                   << QStringLiteral("Edit Mapping — Undo");
}

void TestEditorDialog::title_follows_the_description()
{
    QFETCH(bool, editing);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // The record starts as "Old", so the two editing rows also show that the earlier description
    // leaves the title once the text changes.
    const std::optional<Json> record =
        editing ? std::optional<Json>(Json{{"name", "Old"}}) : std::nullopt;
    MappingEditorDialog dialog(nullptr, record, {});
    dialog.name_input->setText(text);
    QCOMPARE(dialog.windowTitle(), title);
}

// Blanks are treated differently by field: the name keeps them, the trigger " 42 " becomes 42, and
// the script keeps its last newline. "+7" is read as 7 and an empty trigger gives 0. The device
// entry "None" is stored as an empty name with device_locked false.
void TestEditorDialog::get_data_builds_the_record_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("expected");

    QTest::newRow("note on, name kept with blanks, trimmed trigger")
        << QStringLiteral("  Play  ") << QStringLiteral("NOTE ON") << QStringLiteral(" 42 ")
        << QStringLiteral("None")
        << R"({"name":"  Play  ","type":"NOTE ON","trigger":42,"script":"beep\n","device":"","device_locked":false})";
    QTest::newRow("note off, empty trigger, device locked")
        << QString() << QStringLiteral("NOTE OFF") << QString() << QStringLiteral("Pad A")
        << R"({"name":"","type":"NOTE OFF","trigger":0,"script":"beep\n","device":"Pad A","device_locked":true})";
    QTest::newRow("cc carries its range and value flag")
        << QStringLiteral("Fader") << QStringLiteral("CC") << QStringLiteral("+7")
        << QStringLiteral("None")
        << R"({"name":"Fader","type":"CC","trigger":7,"script":"beep\n","device":"","device_locked":false,"cc_min":5,"cc_max":100,"pass_value":false})";
}

void TestEditorDialog::get_data_builds_the_record()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, trigger);
    QFETCH(QString, device);
    QFETCH(QString, expected);

    // "Pad A" has to be in the list given here, because the second row selects it by its text.
    MappingEditorDialog dialog(nullptr, std::nullopt, {QStringLiteral("Pad A")});
    // Set the CC fields first: for other types they must not reach the record.
    dialog.type_input->setCurrentText(QStringLiteral("CC"));
    dialog.cc_min_input->setValue(5);
    dialog.cc_max_input->setValue(100);
    dialog.pass_value_cb->setChecked(false);

    dialog.name_input->setText(name);
    dialog.type_input->setCurrentText(type);
    dialog.trigger_input->setText(trigger);
    dialog.device_input->setCurrentText(device);
    dialog.script_input->setPlainText(QStringLiteral("beep\n"));

    QCOMPARE(QString::fromStdString(dialog.get_data()->dump()), expected);
}

// The first message is for text that is not a whole number in plain decimal digits, so "1e2" and
// "0x10" get it although some number parsers accept them. The second is for whole numbers outside
// the range. "99999999999" is larger than a 32-bit int can hold, and must still be reported as out
// of range and not as text.
void TestEditorDialog::save_refuses_a_trigger_outside_whole_numbers_0_to_127_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    const QString not_whole = QStringLiteral("The MIDI trigger must be a whole number, such as 36.");
    const QString out_of_range = QStringLiteral("The MIDI trigger must be a number from 0 to 127.");
    QTest::newRow("letters") << QStringLiteral("abc") << not_whole;
    QTest::newRow("fraction") << QStringLiteral("4.5") << not_whole;
    QTest::newRow("exponent") << QStringLiteral("1e2") << not_whole;
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << not_whole;
    QTest::newRow("two numbers") << QStringLiteral("3 4") << not_whole;
    QTest::newRow("above 127") << QStringLiteral("128") << out_of_range;
    QTest::newRow("negative") << QStringLiteral("-1") << out_of_range;
    QTest::newRow("too long for an int") << QStringLiteral("99999999999") << out_of_range;
}

void TestEditorDialog::save_refuses_a_trigger_outside_whole_numbers_0_to_127()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);

    MappingEditorDialog dialog(nullptr, Json{{"name", "Pad"}, {"trigger", 36}}, {});
    // The window has to be shown, since the label check below uses isVisible().
    dialog.show();
    // Counts the times the dialog ends. It must be connected before the click, so that a wrongly
    // accepted save cannot pass unseen.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.trigger_input->setText(text);
    QCOMPARE(dialog.trigger_problem(), problem);

    dialog.save_btn->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.trigger_error_label->isVisible());
    QCOMPARE(dialog.trigger_error_label->text(), problem);

    // Accepted another way (quitting), the record keeps the trigger it was opened with.
    dialog.accept();
    QCOMPARE(finished.count(), 1);
    // With "abc" typed over 36 the record still says 36: text that cannot be used falls back to
    // the value the editor was opened with.
    QCOMPARE(dialog.get_data()->at("trigger"), Json(36));

    // A new mapping has no earlier trigger to fall back on, so the same text gives 0.
    MappingEditorDialog fresh(nullptr, std::nullopt, {});
    fresh.trigger_input->setText(text);
    QCOMPARE(fresh.get_data()->at("trigger"), Json(0));
}

// Follows a refused save to a good one: 200 brings up the message, and 127, the highest trigger
// allowed, takes it away as soon as it is typed, before another click on Save.
void TestEditorDialog::save_accepts_a_good_trigger_and_clears_the_message()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);

    dialog.trigger_input->setText(QStringLiteral("200"));
    dialog.save_btn->click();
    QVERIFY(dialog.trigger_error_label->isVisible());
    dialog.trigger_input->setText(QStringLiteral("127"));
    QVERIFY(!dialog.trigger_error_label->isVisible());
    // Save also refuses an empty script, so one is needed here for the second click to succeed.
    dialog.script_input->setPlainText(QStringLiteral("beep"));

    dialog.save_btn->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QCOMPARE(dialog.get_data()->at("trigger"), Json(127));
}

// Each row leaves out one of the two fields and fills the other, so trigger_refused says which
// field has to complain. Text made of blanks, tabs or newlines counts as missing.
void TestEditorDialog::save_refuses_a_missing_trigger_or_script_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("trigger_refused");
    QTest::newRow("no trigger") << "" << "beep" << true;
    QTest::newRow("blank trigger") << "  " << "beep" << true;
    QTest::newRow("no script") << "36" << "" << false;
    QTest::newRow("blank script") << "36" << " \n\t" << false;
}

void TestEditorDialog::save_refuses_a_missing_trigger_or_script()
{
    QFETCH(QString, trigger);
    QFETCH(QString, script);
    QFETCH(bool, trigger_refused);

    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    // focusWidget() is null while no window of the application is active, so the focus checks
    // below need an active window first.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.trigger_input->setText(trigger);
    dialog.script_input->setPlainText(script);
    dialog.save_btn->click();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(dialog.trigger_error_label->isVisible(), trigger_refused);
    if (trigger_refused) {
        // The message names MIDI Learn as a way to fill the field, and the focus goes to the
        // field, so the user can type at once.
        QVERIFY(dialog.trigger_error_label->text().contains(QStringLiteral("MIDI Learn")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.trigger_input));
    } else {
        // A missing script is reported on the syntax line, not on the trigger's label. Its colour
        // is the danger colour adjusted by readable_on() for the background, not the plain theme
        // colour.
        QCOMPARE(dialog.status_label->text(), QStringLiteral("Write a script first, or copy one from the guidance."));
        QVERIFY(dialog.status_label->styleSheet().contains(readable_on(active_theme.CLR_DANGER, active_theme.CLR_BG)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.script_input));
    }
}

// Three ways to close times three answers make nine rows. A result of -1 means that the dialog
// stays open; it cannot be confused with Rejected, 0, or Accepted, 1.
void TestEditorDialog::changed_editor_asks_before_closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    for (const char *how : {"escape", "cancel", "close"}) {
        // addRow() takes a printf-style name, and QtTest stores the plain C string as the QString
        // the first column asks for.
        QTest::addRow("%s, go on editing", how) << how << int(QMessageBox::Cancel) << -1;
        QTest::addRow("%s, discard", how) << how << int(QMessageBox::Discard) << int(QDialog::Rejected);
        QTest::addRow("%s, save", how) << how << int(QMessageBox::Save) << int(QDialog::Accepted);
    }
}

void TestEditorDialog::changed_editor_asks_before_closing()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(int, result);

    // Trigger and script are both good, so that the answer Save is not held up by the checks that
    // Save itself makes.
    MappingEditorDialog dialog(nullptr, Json{{"name", "Pad"}, {"trigger", 36}, {"script", "beep"}}, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Loading a record must not count as a change; the rename that follows must.
    QVERIFY(!dialog.has_changes());
    dialog.name_input->setText(QStringLiteral("Pad, renamed"));
    QVERIFY(dialog.has_changes());

    QString asked;
    // The question blocks the call that closes the dialog until it is answered, so the answerer
    // has to be in place before the key, click or close() that sets it off.
    ModalAnswerer answerer([&asked, answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        asked = box ? box->text() : QStringLiteral("not a message box");
        if (box)
            box->button(QMessageBox::StandardButton(answer))->click();
    });
    // Escape is sent to the name field, not to the dialog, since that is where a user's focus
    // would be after renaming.
    if (how == QLatin1String("escape"))
        QTest::keyClick(dialog.name_input, Qt::Key_Escape);
    else if (how == QLatin1String("cancel"))
        dialog.cancel_btn->click();
    else
        dialog.close();
    QVERIFY(answerer.answered());
    QCOMPARE(asked, QStringLiteral("Save the changes to this mapping before closing?"));
    // After Cancel the dialog must still be open with the new name in it: neither closed nor put
    // back to the old text.
    if (result < 0) {
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.name_input->text(), QStringLiteral("Pad, renamed"));
    } else {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
    }
}

void TestEditorDialog::keys_save_and_tab_leaves_the_script()
{
    // Each shortcut gets a dialog of its own, because the one before ended when its shortcut saved
    // it.
    for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_S),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_Return)}) {
        MappingEditorDialog dialog(nullptr, Json{{"name", "Pad"}, {"trigger", 36}, {"script", "beep"}}, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.script_input->setFocus();
        QTRY_VERIFY(dialog.script_input->hasFocus());
        // Plain Tab leaves the script field, so Ctrl+Tab is the way to type a tab character. With
        // the cursor at the start, "beep" becomes a tab followed by "beep".
        QTest::keyClick(dialog.script_input, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("\tbeep"));
        QTest::keyClick(dialog.script_input, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.shortcut_btn));
        // Going back with Shift+Tab must put the focus in the script without changing its text,
        // which is compared again below.
        QTest::keyClick(dialog.shortcut_btn, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.script_input));
        QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("\tbeep"));

        // Sent to the script field on purpose: there Return alone starts a new line, so the
        // shortcut has to be handled before the text field uses it.
        QTest::keyClick(dialog.script_input, keys.key(), keys.keyboardModifiers());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    }
}

void TestEditorDialog::tab_order_is_form_then_buttons_then_guidance()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.set_guidance_visible(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.name_input->setFocus();
    QTRY_VERIFY(dialog.name_input->hasFocus());
    // Each widget is noted before Tab is pressed, so the name field comes first and 15 rounds give
    // the 15 entries expected below.
    QList<QWidget *> visited;
    for (int i = 0; i < 15; ++i) {
        visited << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The range row and the encoder choice are absent because a new mapping is NOTE ON and hidden
    // widgets take no focus. The velocity box is there for the same reason.
    const QList<QWidget *> expected{dialog.name_input,    dialog.device_input, dialog.type_input,
                                    dialog.trigger_input, dialog.learn_btn,    dialog.channel_input,
                                    dialog.controller_options->feedback_cb,
                                    dialog.controller_options->velocity_cb,
                                    dialog.script_input,  dialog.shortcut_btn, dialog.save_btn,
                                    dialog.cancel_btn,    dialog.test_btn,     dialog.guidance_btn,
                                    dialog.help_panel->findChild<QPushButton *>()};
    QCOMPARE(visited, expected);

    // F1 brings back hidden guidance and goes to its first example.
    dialog.set_guidance_visible(false);
    QTest::keyClick(dialog.name_input, Qt::Key_F1);
    QVERIFY(dialog.help_panel->isVisible());
    // F1 both shows the panel and moves the focus, so one key takes the user from the form to the
    // first example.
    QCOMPARE(QApplication::focusWidget(), dialog.help_panel->findChild<QPushButton *>());
}

void TestEditorDialog::editor_fits_a_small_screen()
{
    // The style sheet differs by theme and takes part in the size of each widget, so both themes
    // are measured.
    for (const bool dark : {true, false}) {
        active_theme.reinit(dark);
        qApp->setStyleSheet(get_global_style(active_theme));
        MappingEditorDialog dialog(nullptr, Json{{"type", "CC"}, {"script", "beep"}}, {});
        dialog.set_guidance_visible(false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // 800 by 500 less a window frame.
        const QSize small(784, 452);
        QVERIFY2(dialog.minimumSize().width() <= small.width() && dialog.minimumSize().height() <= small.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(dialog.minimumSize().width()).arg(dialog.minimumSize().height())));
        dialog.resize(small);
        QTRY_COMPARE(dialog.size(), small);
        for (QWidget *button : {static_cast<QWidget *>(dialog.save_btn), static_cast<QWidget *>(dialog.cancel_btn)}) {
            // The button's own coordinates start at its corner, so they are mapped to the dialog
            // before asking whether the whole button lies inside it.
            const QRect shown(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            QVERIFY(dialog.rect().contains(shown));
        }
        // The script takes the height the window has to spare, all of it.
        dialog.resize(small.width(), 900);
        QTRY_COMPARE(dialog.height(), 900);
        // Lets pending layout work finish, so that the height read next is the settled one the
        // growth is measured from.
        QApplication::processEvents();
        const int script_at_900 = dialog.script_input->height();
        dialog.resize(small.width(), 1000);
        QTRY_COMPARE(dialog.height(), 1000);
        // 100 more pixels of window must give exactly 100 more of script. Less would mean that
        // some other row takes a share of the height.
        QTRY_COMPARE(dialog.script_input->height(), script_at_900 + 100);
        // An editor never opens larger than its screen.
        MappingEditorDialog opened(nullptr, std::nullopt, {});
        const QSize available = opened.screen()->availableGeometry().size();
        QVERIFY(opened.width() <= available.width() && opened.height() <= available.height());
    }
    // The style sheet belongs to the application, which the later tests share, so it is cleared
    // again.
    qApp->setStyleSheet(QString());
}

// Checks that showing and hiding the CC rows does not push the widgets below them around, and that
// values entered in these rows survive while they are hidden.
void TestEditorDialog::type_switch_keeps_rows_in_place()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Positions are taken relative to the dialog, because the widgets may have different parents
    // and their own pos() values could not be compared.
    const auto positions = [&dialog] {
        QList<QPoint> points;
        for (QWidget *widget : {static_cast<QWidget *>(dialog.script_input),
                                static_cast<QWidget *>(dialog.status_label),
                                static_cast<QWidget *>(dialog.shortcut_btn),
                                static_cast<QWidget *>(dialog.save_btn)})
            points.append(widget->mapTo(&dialog, QPoint(0, 0)));
        return points;
    };
    const QList<QPoint> resting = positions();

    dialog.type_input->setCurrentText(QStringLiteral("CC"));
    QVERIFY(dialog.cc_range_row->isVisible());
    QVERIFY(dialog._cc_range_label->isVisible());
    QVERIFY(dialog.pass_value_cb->isVisible());
    dialog.cc_min_input->setValue(20);
    dialog.pass_value_cb->setChecked(false);
    // A change of type only asks for a new layout; without handling the events first the old
    // positions would be compared and the test would pass for the wrong reason.
    QApplication::processEvents();
    QCOMPARE(positions(), resting);

    dialog.type_input->setCurrentText(QStringLiteral("NOTE ON"));
    QVERIFY(!dialog.cc_range_row->isVisible());
    QApplication::processEvents();
    QCOMPARE(positions(), resting);
    // Back on NOTE ON the record has its six common keys, although the range fields still hold 20
    // and the value box is still off.
    QCOMPARE(dialog.get_data()->size(), size_t(6));

    dialog.type_input->setCurrentText(QStringLiteral("CC"));
    QCOMPARE(dialog.cc_min_input->value(), 20);
    QVERIFY(!dialog.pass_value_cb->isChecked());
}

// Return in a dialog normally presses the default button, which would save a half-filled form.
// Here it ends the editing of the field, and the dialog stays open; in the script field it remains
// a new line.
void TestEditorDialog::return_in_one_line_fields_only_clears_focus()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);

    for (QWidget *field : {static_cast<QWidget *>(dialog.name_input),
                           static_cast<QWidget *>(dialog.trigger_input),
                           static_cast<QWidget *>(dialog.cc_min_input),
                           static_cast<QWidget *>(dialog.cc_max_input)}) {
        // The two range fields are part of the CC rows and cannot take focus while those are
        // hidden.
        dialog.type_input->setCurrentText(QStringLiteral("CC"));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY2(!field->hasFocus(), field->metaObject()->className());
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // The keypad's Enter has a key code of its own in Qt, so it is tried separately from
        // Return.
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!field->hasFocus());
    }
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());

    dialog.script_input->setFocus();
    QTRY_VERIFY(dialog.script_input->hasFocus());
    QTest::keyClicks(dialog.script_input, QStringLiteral("beep"));
    QTest::keyClick(dialog.script_input, Qt::Key_Return);
    QTest::keyClicks(dialog.script_input, QStringLiteral("beep"));
    QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("beep\nbeep"));
    QCOMPARE(finished.count(), 0);
}

void TestEditorDialog::minimum_size_clips_nothing_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

void TestEditorDialog::minimum_size_clips_nothing()
{
    QFETCH(bool, dark);
    active_theme.reinit(dark);
    qApp->setStyleSheet(get_global_style(active_theme));
    {
        // CC shows the extra rows, which then have to fit too. The dialog lives in its own block
        // so that it is gone before the style sheet is cleared.
        MappingEditorDialog dialog(nullptr, Json{{"type", "CC"}, {"script", "beep"}}, {});
        dialog.set_guidance_visible(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The smallest size the dialog allows is the hardest case: whatever fits here also has its
        // room in a larger window.
        dialog.resize(dialog.minimumSize());
        QTRY_COMPARE(dialog.size(), dialog.minimumSize());

        auto *panel = dialog.findChild<QScrollArea *>();
        QTRY_VERIFY(!panel->horizontalScrollBar()->isVisible());
        // A hidden scroll bar alone could also mean that content is cut off, so the content's
        // width is compared with the least it needs.
        QVERIFY(panel->widget()->width() >= panel->widget()->minimumSizeHint().width());
        for (QPushButton *button : {dialog.learn_btn, dialog.shortcut_btn}) {
            QVERIFY(button->width() >= button->sizeHint().width());
            // Besides the width its present text needs, each button has a fixed lower limit: 140
            // for the learn button and 230 for the shortcut button.
            QVERIFY(button->width() >= (button == dialog.learn_btn ? 140 : 230));
        }
        // The button's text changes to the listening one, which has to fit as well.
        dialog.learn_btn->click();
        QVERIFY(dialog.learn_btn->width() >= dialog.learn_btn->sizeHint().width());
    }
    qApp->setStyleSheet(QString());
}

// The checked state of the button, the learning flag, the text and the colour must change
// together. A second click takes all of them back, and the empty style sheet hands the look back
// to the application's own style.
void TestEditorDialog::learn_button_states()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});

    dialog.learn_btn->click();
    QVERIFY(dialog.learn_btn->isChecked());
    QVERIFY(dialog.is_learning());
    QCOMPARE(dialog.learn_btn->text(), QStringLiteral("🔴 Listening..."));
    QVERIFY(dialog.learn_btn->styleSheet().contains(fill_under_white(active_theme.CLR_DANGER)));

    dialog.learn_btn->click();
    QVERIFY(!dialog.learn_btn->isChecked());
    QVERIFY(!dialog.is_learning());
    QCOMPARE(dialog.learn_btn->text(), QStringLiteral("👂 MIDI Learn"));
    QCOMPARE(dialog.learn_btn->styleSheet(), QString());

    // The controller turns the button off from outside; the flag follows at once.
    dialog.learn_btn->click();
    // setChecked() emits toggled but not clicked, so the flag has to follow the checked state and
    // not the click.
    dialog.learn_btn->setChecked(false);
    QVERIFY(!dialog.is_learning());
}

void TestEditorDialog::capture_flash_returns_to_rest_and_ends_a_new_listen()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    // Repeats what happens on a capture: the button is switched off first, then
    // flash_capture_success() puts the success text on it.
    dialog.learn_btn->click();
    dialog.learn_btn->setChecked(false);
    dialog.flash_capture_success();
    QCOMPARE(dialog.learn_btn->text(), QStringLiteral("✓ Captured!"));
    QVERIFY(dialog.learn_btn->styleSheet().contains(fill_under_white(active_theme.CLR_SUCCESS)));
    QVERIFY(!dialog.is_learning());

    // Listening again within the second is ended by the flash's reset.
    dialog.learn_btn->click();
    QVERIFY(dialog.is_learning());
    // The flash lasts about a second; 5000 ms is just the longest the test waits. A new listen
    // does not cancel the reset, so it goes off as well, and the button, the flag and the style
    // are all checked to be at rest.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.learn_btn->text(), QStringLiteral("👂 MIDI Learn"), 5000);
    QVERIFY(!dialog.is_learning());
    QVERIFY(!dialog.learn_btn->isChecked());
    QCOMPARE(dialog.learn_btn->styleSheet(), QString());
}

// Reads the flag through the LearnTarget base, as code that knows nothing of the dialog would. The
// reading thread touches no widget, which Qt permits only in the main thread.
void TestEditorDialog::learning_flag_is_readable_from_another_thread()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    const LearnTarget *target = &dialog;
    const auto read_elsewhere = [target] {
        // launch::async forces a real second thread; without it the call could run in this one and
        // prove nothing. get() waits for the answer, so the thread has finished reading before the
        // test goes on.
        return std::async(std::launch::async, [target] { return target->is_learning(); }).get();
    };
    QVERIFY(!read_elsewhere());
    dialog.learn_btn->click();
    QVERIFY(read_elsewhere());
    // Resetting the button by method must clear the flag just as a click does.
    dialog.reset_learn_button();
    QVERIFY(!read_elsewhere());
}

// Each row gives the devices before, the one chosen, the devices after, and the list and choice
// expected then. A rebuild puts "None" first, then the connected devices in their order, then the
// chosen one if it is no longer connected. From A and B with A chosen, losing A gives None, B, A.
void TestEditorDialog::device_list_rebuild_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");

    const QString a = QStringLiteral("Pad A");
    const QString b = QStringLiteral("Pad B");
    const QString k = QStringLiteral("Keys");
    const QString none = QStringLiteral("None");
    QTest::newRow("unplugged choice stays selected at the end")
        << QStringList{a, b} << a << QStringList{b} << QStringList{none, b, a} << a;
    QTest::newRow("plugged device listed in connection order, choice kept")
        << QStringList{a} << a << QStringList{k, a} << QStringList{none, k, a} << a;
    QTest::newRow("none stays none") << QStringList{a} << none << QStringList{}
                                     << QStringList{none} << none;
    // Of the two lost devices just the chosen B is kept. A was not chosen, so nothing would be
    // lost by dropping it.
    QTest::newRow("all gone, choice kept")
        << QStringList{a, b} << b << QStringList{} << QStringList{none, b} << b;
}

void TestEditorDialog::device_list_rebuild()
{
    QFETCH(QStringList, before);
    QFETCH(QString, chosen);
    QFETCH(QStringList, after);
    QFETCH(QStringList, items);
    QFETCH(QString, current);

    MappingEditorDialog dialog(nullptr, std::nullopt, before);
    dialog.device_input->setCurrentText(chosen);
    dialog.update_device_list(after);
    QCOMPARE(dialog.device_input->items(), items);
    QCOMPARE(dialog.device_input->currentText(), current);
    // A device that is not connected still counts as a locked choice; "None" alone leaves the
    // mapping unlocked.
    QCOMPARE(dialog.get_data()->at("device_locked"), Json(current != QStringLiteral("None")));
}

void TestEditorDialog::set_device_adds_and_selects()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {QStringLiteral("Pad A")});
    // A device the list does not have is added at its end and selected.
    dialog.set_device(QStringLiteral("X"));
    QCOMPARE(dialog.device_input->items(),
             (QStringList{QStringLiteral("None"), QStringLiteral("Pad A"), QStringLiteral("X")}));
    QCOMPARE(dialog.device_input->currentText(), QStringLiteral("X"));

    // Learned devices count as connected until the next rebuild.
    dialog.set_device(QStringLiteral("Pad A"));
    // The choice has moved from X to "Pad A" before this rebuild. X is neither connected nor
    // chosen now, so it leaves the list.
    dialog.update_device_list({QStringLiteral("Pad A")});
    QCOMPARE(dialog.device_input->items(),
             (QStringList{QStringLiteral("None"), QStringLiteral("Pad A")}));

    // An empty name stands for no device: it selects "None" and must not add an empty entry, so
    // the count stays at 2.
    dialog.set_device(QString());
    QCOMPARE(dialog.device_input->currentText(), QStringLiteral("None"));
    QCOMPARE(dialog.device_input->items().size(), 2);
}

// Each row gives a compiler result and the text, tooltip and colour it should lead to. The colour
// is given by name and looked up in the test, because this function runs before init() has set the
// theme for the row.
void TestEditorDialog::syntax_result_rows_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("colour");

    const QString valid_text = QStringLiteral("✓ AppleScript Syntax Valid");
    const QString useless = QStringLiteral("⚠️ Valid syntax, but may not do anything useful");
    const QString useless_tip = QStringLiteral(
        "This script compiled successfully but doesn't contain any recognisable AppleScript "
        "commands. It may fail at runtime.");
    const QString unverified = QStringLiteral("⚠️ Syntax could not be fully verified");
    const QString unverified_tip = QStringLiteral(
        "Scripts targeting specific applications cannot always be verified for syntax. The "
        "script may still work correctly at runtime.");
    // 100 characters are cut to 80 plus "...", with the whole error in the tooltip, while exactly
    // 80 are shown whole. The two strings sit on both sides of that limit.
    const QString long_error = QString(100, QLatin1Char('e'));
    const QString exact_error = QString(80, QLatin1Char('x'));

    QTest::newRow("keyword") << QStringLiteral("delay 1") << true << QString() << valid_text
                             << QString() << QStringLiteral("CLR_SUCCESS");
    QTest::newRow("upper-case keyword") << QStringLiteral("  TELL me  ") << true << QString()
                                        << valid_text << QString() << QStringLiteral("CLR_SUCCESS");
    // Keywords are found inside longer words too: "reopened" contains "open" and counts as useful.
    QTest::newRow("keyword inside a word") << QStringLiteral("reopened") << true << QString()
                                           << valid_text << QString()
                                           << QStringLiteral("CLR_SUCCESS");
    QTest::newRow("no keyword") << QStringLiteral("beep") << true << QString() << useless
                                << useless_tip << QStringLiteral("CLR_WARNING");
    // "set" counts only with a blank after it, so "offset" is treated like a script without any
    // command.
    QTest::newRow("set without its blank") << QStringLiteral("offset") << true << QString()
                                           << useless << useless_tip
                                           << QStringLiteral("CLR_WARNING");
    // The compiler's message is not shown here, since a failure may only mean that the named
    // application is unknown on this computer. The neutral warning replaces it in the text and the
    // tooltip.
    QTest::newRow("application named, fails")
        << QStringLiteral("Tell Application \"Foo\" to frobnicate") << false
        << QStringLiteral("some error") << unverified << unverified_tip
        << QStringLiteral("CLR_WARNING");
    // Without a quotation mark after "application" the exception does not apply, and the
    // compiler's error is shown as it is.
    QTest::newRow("application without quote, fails")
        << QStringLiteral("tell application Foo") << false << QStringLiteral("bad")
        << QStringLiteral("✗ bad") << QStringLiteral("bad") << QStringLiteral("CLR_DANGER");
    QTest::newRow("100-character error is cut")
        << QStringLiteral("x") << false << long_error
        << QStringLiteral("✗ ") + long_error.left(80) + QStringLiteral("...") << long_error
        << QStringLiteral("CLR_DANGER");
    QTest::newRow("80-character error is whole")
        << QStringLiteral("x") << false << exact_error << QStringLiteral("✗ ") + exact_error
        << exact_error << QStringLiteral("CLR_DANGER");
    QTest::newRow("time-out") << QStringLiteral("repeat") << false
                              << QStringLiteral("Error: Syntax check timed out")
                              << QStringLiteral("✗ Error: Syntax check timed out")
                              << QStringLiteral("Error: Syntax check timed out")
                              << QStringLiteral("CLR_DANGER");
}

void TestEditorDialog::syntax_result_rows()
{
    QFETCH(QString, script);
    QFETCH(bool, valid);
    QFETCH(QString, error);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QFETCH(QString, colour);

    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    // A leftover tooltip of an earlier result must not survive.
    emit dialog._validation_done(QStringLiteral("x"), false, QStringLiteral("earlier"));
    // Emitting the signal directly hands the label a made-up result, so each row can set its own
    // without a compiler run or the waiting timer.
    emit dialog._validation_done(script, valid, error);

    const QHash<QString, QString> colours{{QStringLiteral("CLR_SUCCESS"), active_theme.CLR_SUCCESS},
                                          {QStringLiteral("CLR_WARNING"), active_theme.CLR_WARNING},
                                          {QStringLiteral("CLR_DANGER"), active_theme.CLR_DANGER}};
    QCOMPARE(dialog.status_label->text(), text);
    QCOMPARE(dialog.status_label->toolTip(), tooltip);
    // The whole style text is compared, including the leading dot, which makes the rule match
    // QLabel itself and not its subclasses.
    QCOMPARE(dialog.status_label->styleSheet(),
             QStringLiteral(".QLabel { color: %1; font-size: 11px; }")
                 .arg(readable_on(colours.value(colour), active_theme.CLR_BG)));
}

void TestEditorDialog::empty_script_starts_no_check()
{
    MappingEditorDialog dialog(nullptr, Json{{"script", "delay 1"}}, {});
    QTRY_COMPARE_WITH_TIMEOUT(dialog.status_label->text(), QStringLiteral("✓ AppleScript Syntax Valid"),
                              10000);
    // The load's own check, then the one 800 ms after the text was set, answered from the
    // result kept for the same text.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.val_timer->isActive(), 10000);
    // A second compiler run would need a moment to reach the log, so the test waits before it
    // counts.
    QTest::qWait(300);
    QCOMPARE(log_lines("compile.log"), 1);

    // Blanks, a newline and a tab count as an empty script. The timer still starts as for any
    // edit, and emptiness is found when it fires 800 ms later.
    dialog.script_input->setPlainText(QStringLiteral(" \n\t "));
    QVERIFY(dialog.val_timer->isActive());
    QCOMPARE(dialog.val_timer->interval(), 800);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.status_label->text(), QStringLiteral("Syntax: Empty"), 5000);
    QCOMPARE(dialog.status_label->styleSheet(),
             QStringLiteral(".QLabel { color: %1; font-size: 11px; }")
                 .arg(readable_on(active_theme.CLR_MUTED, active_theme.CLR_BG)));
    QCOMPARE(dialog.status_label->toolTip(), QString());
    // Still the one call from the first script: the empty text was answered without starting the
    // compiler.
    QCOMPARE(log_lines("compile.log"), 1);
}

void TestEditorDialog::quick_changes_start_one_check()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    // The five texts follow each other far faster than the 800 ms of the timer. Each change
    // restarts it, so only the last text, "delay", is checked and the log has one line.
    for (const char *text : {"d", "de", "del", "dela", "delay"}) {
        dialog.script_input->setPlainText(QString::fromLatin1(text));
        QVERIFY(dialog.val_timer->isActive());
        QCOMPARE(dialog.status_label->text(), QStringLiteral("Syntax: Pending..."));
    }
    QTRY_COMPARE_WITH_TIMEOUT(dialog.status_label->text(), QStringLiteral("✓ AppleScript Syntax Valid"),
                              10000);
    QCOMPARE(log_lines("compile.log"), 1);
}

void TestEditorDialog::existing_mapping_is_checked_at_once_and_shows_the_result()
{
    MappingEditorDialog dialog(nullptr, Json{{"name", "x"}, {"script", "FAIL me"}}, {});
    // The label is read straight after the dialog was built. "Checking..." and not "Pending..."
    // shows that a loaded script is checked without waiting for the timer.
    QCOMPARE(dialog.status_label->text(), QStringLiteral("Syntax: Checking..."));
    const QString error = QStringLiteral("syntax error: Expected end of line but found identifier.");
    // The fake compiler fails on any script with "FAIL" in it. Its message has 56 characters,
    // below the limit of 80, so it is shown whole.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.status_label->text(), QStringLiteral("✗ ") + error, 10000);
    QCOMPARE(dialog.status_label->toolTip(), error);

    // After an error, a corrected script shows valid with no tooltip.
    dialog.script_input->setPlainText(QStringLiteral("say \"hi\""));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.status_label->text(), QStringLiteral("✓ AppleScript Syntax Valid"),
                              10000);
    QCOMPARE(dialog.status_label->toolTip(), QString());
}

void TestEditorDialog::result_for_a_closed_editor_is_dropped()
{
    // Made with new so that it can be deleted while its check still sleeps. The two scripts
    // differ, which gives each editor a check of its own.
    auto *closed = new MappingEditorDialog(nullptr, Json{{"script", "SLOW delay"}}, {});
    MappingEditorDialog living(nullptr, Json{{"script", "SLOW tell"}}, {});
    // Loading has already started the check at once; stopping the timer prevents a second one, so
    // that exactly one result is expected.
    living.val_timer->stop();
    QSignalSpy living_results(&living, &MappingEditorDialog::_validation_done);
    delete closed;

    QTRY_COMPARE_WITH_TIMEOUT(living_results.count(), 1, 15000);
    // Two lines in this log mean that both slow scripts ran to their end, the deleted editor's as
    // well. Its result must then go nowhere instead of reaching a deleted object.
    QTRY_COMPARE_WITH_TIMEOUT(log_lines("slow.log"), 2, 15000);
    // Both checks have posted their results by now; only the living editor got one.
    QTest::qWait(300);
    QCOMPARE(living_results.count(), 1);
    QCOMPARE(living.status_label->text(), QStringLiteral("✓ AppleScript Syntax Valid"));
}

// Three ways for the newer text to end: valid, failed, or empty, where no compiler runs at all. In
// each the late result for the older text has to be ignored.
void TestEditorDialog::older_check_never_overwrites_a_newer_one_data()
{
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("newer text compiles") << QStringLiteral("say 1") << QStringLiteral("✓ AppleScript Syntax Valid");
    QTest::newRow("newer text fails")
        << QStringLiteral("FAIL now")
        << QStringLiteral("✗ syntax error: Expected end of line but found identifier.");
    QTest::newRow("text emptied") << QStringLiteral("  \n") << QStringLiteral("Syntax: Empty");
}

// The slow check of the older text ends last; the newer text's result stands.
void TestEditorDialog::older_check_never_overwrites_a_newer_one()
{
    QFETCH(QString, newer);
    QFETCH(QString, shown);
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.script_input->setPlainText(QStringLiteral("SLOW beep"));
    // Stopping the timer and calling perform_validation() directly leaves out the 800 ms wait. The
    // second check then starts while the first is still in its one-second sleep, which is the
    // overlap this test needs.
    dialog.val_timer->stop();
    dialog.perform_validation();
    dialog.script_input->setPlainText(newer);
    dialog.val_timer->stop();
    dialog.perform_validation();

    QTRY_COMPARE_WITH_TIMEOUT(dialog.status_label->text(), shown, 10000);
    // The older script is logged when its sleep is over. The 300 ms after that leave time for its
    // result to arrive, and the label is then compared once more.
    QTRY_COMPARE_WITH_TIMEOUT(log_lines("slow.log"), 1, 15000);
    QTest::qWait(300);
    QCOMPARE(dialog.status_label->text(), shown);
}

// The first click has just blanks to run. The second must hand over the script without the
// newlines and blanks around it; blanks left at either end would show in the logged line.
void TestEditorDialog::test_script_runs_the_trimmed_text()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.script_input->setPlainText(QStringLiteral("  \n"));
    dialog.test_btn->click();
    dialog.script_input->setPlainText(QStringLiteral("\n  say \"hi\"  \n"));
    dialog.test_btn->click();
    QTRY_COMPARE_WITH_TIMEOUT(run_log(), QStringList{QStringLiteral("say \"hi\"")}, 10000);
}

// Keys and modifiers are stored as int and turned back in the test. Qt calls the Mac's Command key
// ControlModifier and its Control key MetaModifier, so Ctrl+W here becomes "command down". The
// modifiers are written in the fixed order command, option, shift, control.
void TestEditorDialog::recorder_records_a_combination_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("script");

    const QString prefix = QStringLiteral("tell application \"System Events\" to key code ");
    QTest::newRow("command W") << int(Qt::Key_W) << int(Qt::ControlModifier)
                               << prefix + QStringLiteral("13 using {command down}");
    QTest::newRow("control right") << int(Qt::Key_Right) << int(Qt::MetaModifier)
                                   << prefix + QStringLiteral("124 using {control down}");
    QTest::newRow("shift command Z") << int(Qt::Key_Z) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                     << prefix + QStringLiteral("6 using {command down, shift down}");
    QTest::newRow("all four modifiers")
        << int(Qt::Key_A) << int(Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)
        << prefix + QStringLiteral("0 using {command down, option down, shift down, control down}");
    QTest::newRow("plain letter") << int(Qt::Key_A) << 0 << prefix + QStringLiteral("0");
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << prefix + QStringLiteral("36");
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << prefix + QStringLiteral("48");
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << prefix + QStringLiteral("49");
    // Qt reports keypad keys with a modifier of their own. It is no key the user holds, so it must
    // not appear in the "using" list.
    QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier)
                                  << prefix + QStringLiteral("23");
}

void TestEditorDialog::recorder_records_a_combination()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, script);

    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The cursor is put at the end of existing text, so the recorded command has to open a new
    // line of its own and not run on from "line two".
    dialog.script_input->setPlainText(QStringLiteral("line one\nline two"));
    dialog.script_input->moveCursor(QTextCursor::End);
    dialog.shortcut_btn->click();
    QVERIFY(dialog.is_recording);
    QCOMPARE(dialog.shortcut_btn->text(), QStringLiteral("🔴 Recording..."));
    QVERIFY(dialog.shortcut_btn->styleSheet().contains(fill_under_white(active_theme.CLR_DANGER)));

    // Kept to show that recording does not move the focus to the script field it writes into.
    QWidget *focus_before = QApplication::focusWidget();
    // The key goes to the name field, not to the script: while recording, keys are taken wherever
    // they arrive. That also covers Return, Tab and Space, which would otherwise act on the
    // widget.
    QTest::keyClick(dialog.name_input, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("line one\nline two\n") + script);
    QVERIFY(!dialog.is_recording);
    QVERIFY(!dialog.shortcut_btn->isChecked());
    QCOMPARE(dialog.shortcut_btn->text(), QStringLiteral("✓ Captured!"));
    QVERIFY(dialog.shortcut_btn->styleSheet().contains(fill_under_white(active_theme.CLR_SUCCESS)));
    QCOMPARE(QApplication::focusWidget(), focus_before);
    QCOMPARE(finished.count(), 0);
    // The recorded line changes the script like typing does, so a new syntax check must be
    // waiting.
    QVERIFY(dialog.val_timer->isActive());
}

void TestEditorDialog::recorder_inserts_at_the_cursor_as_one_undo_step()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.script_input->setPlainText(QStringLiteral("delay 1\nbeep"));
    QTextCursor cursor = dialog.script_input->textCursor();
    // Position 7 is the end of "delay 1", just before its newline. The recorder adds one newline
    // in front of its line, and the one already there separates it from "beep".
    cursor.setPosition(QStringLiteral("delay 1").size());
    dialog.script_input->setTextCursor(cursor);
    dialog.shortcut_btn->click();
    QTest::keyClick(dialog.name_input, Qt::Key_W, Qt::ControlModifier);
    const QString line = QStringLiteral("tell application \"System Events\" to key code 13 using {command down}");
    QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("delay 1\n") + line + QStringLiteral("\nbeep"));

    // One undo has to take back both the added newline and the command. Two separate edits would
    // leave an empty line behind here.
    dialog.script_input->undo();
    QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("delay 1\nbeep"));

    // A selection is replaced by the recorded line.
    dialog.script_input->selectAll();
    dialog.shortcut_btn->click();
    QTest::keyClick(dialog.name_input, Qt::Key_W, Qt::ControlModifier);
    // Everything was selected, so nothing stands before the new line and no newline is added. One
    // undo then brings the replaced text back.
    QCOMPARE(dialog.script_input->toPlainText(), line);
    dialog.script_input->undo();
    QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("delay 1\nbeep"));
}

// Holding modifiers one after another sends a key press for each. These must neither be recorded
// nor end the recording; the first key from the table completes the combination.
void TestEditorDialog::recorder_waits_through_lone_modifiers()
{
    // Pressed one after the other in both orders, the modifiers list in fixed order.
    const QList<QList<Qt::Key>> orders{{Qt::Key_Shift, Qt::Key_Control},
                                       {Qt::Key_Control, Qt::Key_Shift}};
    for (const QList<Qt::Key> &order : orders) {
        MappingEditorDialog dialog(nullptr, std::nullopt, {});
        dialog.shortcut_btn->click();
        Qt::KeyboardModifiers held;
        for (Qt::Key modifier_key : order) {
            // The modifiers add up as they would on a keyboard: after Shift and then Control both
            // are held when Z arrives. The other order must give the same script.
            held |= modifier_key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::ControlModifier;
            QTest::keyPress(dialog.script_input, modifier_key, held);
            QVERIFY(dialog.is_recording);
            QCOMPARE(dialog.script_input->toPlainText(), QString());
        }
        QTest::keyPress(dialog.script_input, Qt::Key_Z, held);
        QCOMPARE(dialog.script_input->toPlainText(),
                 QStringLiteral("tell application \"System Events\" to key code 6 using {command "
                                "down, shift down}"));
    }

    // A key outside the table passes on and recording goes on.
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.shortcut_btn->click();
    QTest::keyClick(dialog.name_input, Qt::Key_F5);
    QVERIFY(dialog.is_recording);
    // The bracket is not in the table either, but it is a character, so it can be seen to arrive
    // in the name field.
    QTest::keyClick(dialog.name_input, Qt::Key_BracketLeft);
    QCOMPARE(dialog.name_input->text(), QStringLiteral("["));
    QVERIFY(dialog.is_recording);
}

// Escape ends a recording whatever modifiers are held with it. It is not recorded, does not close
// the dialog, and brings the button back to rest at once without the "Captured" flash.
void TestEditorDialog::recorder_stops_on_escape_with_modifiers()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.script_input->setPlainText(QStringLiteral("keep me"));
    dialog.shortcut_btn->click();
    QTest::keyClick(dialog.name_input, Qt::Key_Escape, Qt::AltModifier | Qt::ControlModifier);

    QVERIFY(!dialog.is_recording);
    QVERIFY(!dialog.shortcut_btn->isChecked());
    QCOMPARE(dialog.shortcut_btn->text(), QStringLiteral("👂 Record Keyboard Shortcut"));
    QCOMPARE(dialog.shortcut_btn->styleSheet(), QString());
    QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("keep me"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);

    // No longer filtering: a later key reaches its widget untouched.
    QTest::keyClick(dialog.name_input, Qt::Key_A);
    QCOMPARE(dialog.name_input->text(), QStringLiteral("a"));
    QCOMPARE(dialog.script_input->toPlainText(), QStringLiteral("keep me"));
}

// Nothing was typed, so no question comes up, and Escape outside a recording closes the dialog as
// rejected.
void TestEditorDialog::escape_outside_recording_rejects()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
}

void TestEditorDialog::recorder_returns_to_rest_and_ends_a_new_recording()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.shortcut_btn->click();
    QTest::keyClick(dialog.name_input, Qt::Key_A);
    QCOMPARE(dialog.shortcut_btn->text(), QStringLiteral("✓ Captured!"));

    // Starts a new recording while the button still shows the flash of the first one. The pending
    // reset ends it, as it does for the learn button.
    dialog.shortcut_btn->click();
    QVERIFY(dialog.is_recording);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.shortcut_btn->text(),
                              QStringLiteral("👂 Record Keyboard Shortcut"), 5000);
    QVERIFY(!dialog.is_recording);
    QVERIFY(!dialog.shortcut_btn->isChecked());
    QCOMPARE(dialog.shortcut_btn->styleSheet(), QString());
    QTest::keyClick(dialog.name_input, Qt::Key_B);
    // The field holds just "b": the A recorded earlier was taken by the recorder and did not reach
    // it, while B came after the recording had ended.
    QCOMPARE(dialog.name_input->text(), QStringLiteral("b"));
}

// A separate line edit plays another window of the program. The combination must be recorded and
// kept from that window, where it might act as a command.
void TestEditorDialog::key_in_another_window_goes_to_the_recording_editor()
{
    QLineEdit main_window_field;
    main_window_field.show();
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.shortcut_btn->click();
    QTest::keyClick(&main_window_field, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(dialog.script_input->toPlainText(),
             QStringLiteral("tell application \"System Events\" to key code 13 using {command down}"));
    QCOMPARE(main_window_field.text(), QString());
}

// With two recordings running, the key goes to the editor that started last, wherever it is typed.
// This matches Qt's rule that the event filter installed last is asked first. Q is typed in the
// first editor but recorded by the second, which then stops; E is typed in the second and recorded
// by the first, still waiting.
void TestEditorDialog::two_recording_editors_last_started_wins()
{
    MappingEditorDialog first(nullptr, std::nullopt, {});
    MappingEditorDialog second(nullptr, std::nullopt, {});
    first.shortcut_btn->click();
    second.shortcut_btn->click();

    QTest::keyClick(first.name_input, Qt::Key_Q);
    QCOMPARE(second.script_input->toPlainText(),
             QStringLiteral("tell application \"System Events\" to key code 12"));
    QCOMPARE(first.script_input->toPlainText(), QString());
    QVERIFY(first.is_recording);

    QTest::keyClick(second.name_input, Qt::Key_E);
    QCOMPARE(first.script_input->toPlainText(),
             QStringLiteral("tell application \"System Events\" to key code 14"));
}

// A recording takes keys from the whole program, so one left running after its dialog closed would
// swallow the next key typed elsewhere.
void TestEditorDialog::finishing_the_editor_ends_recording()
{
    QLineEdit other_window_field;
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    dialog.show();
    dialog.shortcut_btn->click();
    dialog.reject();
    QVERIFY(!dialog.is_recording);
    QTest::keyClick(&other_window_field, Qt::Key_A);
    QCOMPARE(other_window_field.text(), QStringLiteral("a"));
    QCOMPARE(dialog.script_input->toPlainText(), QString());
}

void TestEditorDialog::guidance_panel_structure()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    // Collects the widgets of one object name, in the order findChildren() gives them; the checks
    // of first and last entries and the pairing by index below depend on that order.
    const auto named = [&dialog](const char *name) {
        QList<QWidget *> found;
        for (QWidget *widget : dialog.findChildren<QWidget *>()) {
            if (widget->objectName() == QLatin1String(name))
                found.append(widget);
        }
        return found;
    };
    QStringList categories;
    for (QWidget *widget : named("HelpCategory"))
        categories.append(qobject_cast<QLabel *>(widget)->text());
    QCOMPARE(categories, (QStringList{QStringLiteral("🚀 Controlling Applications"),
                                      QStringLiteral("🎹 Simulating Keyboard Shortcuts"),
                                      QStringLiteral("🔢 Common Key Codes"),
                                      QStringLiteral("🎚️ MIDI Value (CC Faders & Rotaries)"),
                                      QStringLiteral("🦶 Foot Switches (Program Change)")}));
    QCOMPARE(named("HelpDesc").size(), 5);
    // 16 examples, each with its label of code and its Copy button, and one block for the key
    // codes make 17 blocks. The key-code block has 14 rows of a key and its code.
    QCOMPARE(named("HelpCodeBlock").size(), 17);
    QCOMPARE(named("HelpCopyBtn").size(), 16);
    QCOMPARE(named("HelpCmdCode").size(), 16);
    QCOMPARE(named("HelpKeyLabel").size(), 14);
    QCOMPARE(named("HelpCodeLabel").size(), 14);
    QCOMPARE(named("TransparentScroll").size(), 2);

    // The key-code block holds rows only: no buttons, nothing selectable.
    QWidget *key_block = named("HelpKeyLabel").first()->parentWidget();
    QCOMPARE(key_block->objectName(), QStringLiteral("HelpCodeBlock"));
    QVERIFY(key_block->findChildren<QPushButton *>().isEmpty());
    // Key codes are there to be read, while the example code may also be selected with the mouse.
    for (QWidget *widget : named("HelpCodeLabel"))
        QVERIFY(!(qobject_cast<QLabel *>(widget)->textInteractionFlags() & Qt::TextSelectableByMouse));
    for (QWidget *widget : named("HelpCmdCode"))
        QVERIFY(qobject_cast<QLabel *>(widget)->textInteractionFlags() & Qt::TextSelectableByMouse);

    // Each example block: its label above its code, then its own Copy button.
    const QList<QWidget *> buttons = named("HelpCopyBtn");
    const QList<QWidget *> labels = named("HelpCmdLabel");
    // Button and label are matched by their index, and sharing one parent shows that both belong
    // to the same block.
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->parentWidget(), labels[i]->parentWidget());
        QCOMPARE(buttons[i]->size(), QSize(56, 24));
    }
    QCOMPARE(qobject_cast<QLabel *>(labels.first())->text(), QStringLiteral("Spotify: Play/Pause"));
    QCOMPARE(qobject_cast<QLabel *>(labels.last())->text(), QStringLiteral("Preset Switch → Next Slide"));
}

#ifndef Q_OS_MACOS
void TestEditorDialog::guidance_names_nothing_only_a_mac_has_data()
{
    QTest::addColumn<QString>("mac_only");
    // The blank after "Cmd " and "Opt " limits the search to the abbreviation used as a word
    // before a key, so that longer words starting the same way are not caught.
    for (const char *word : {"your Mac", "macOS", "Mac Volume", "Safari", "Spotlight", "Mission Control",
                             "Force Quit", "Cmd ", "Opt "})
        QTest::newRow(word) << QString::fromLatin1(word);
}

void TestEditorDialog::guidance_names_nothing_only_a_mac_has()
{
    QFETCH(QString, mac_only);
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        const QString name = label->objectName();
        // Looks just at labels of the guidance, told by their object names; the rest of the form
        // is left out of the search.
        if (name.startsWith(QLatin1String("Help")) || name == QLatin1String("MutedNote"))
            QVERIFY2(!label->text().contains(mac_only), qPrintable(label->text()));
    }
}
#endif

void TestEditorDialog::copy_puts_the_snippet_on_the_clipboard()
{
    MappingEditorDialog dialog(nullptr, std::nullopt, {});
    auto *copy = dialog.findChild<QPushButton *>(QStringLiteral("HelpCopyBtn"));
    // Emptied first, and again before the second click, so that the expected text can only come
    // from the click under test.
    QApplication::clipboard()->clear();

    copy->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("tell application \"Spotify\" to playpause"));
    QCOMPARE(copy->text(), QStringLiteral("✓"));
    QVERIFY(copy->styleSheet().contains(fill_under_white(active_theme.CLR_SUCCESS)));

    QApplication::clipboard()->clear();
    // This click comes while the check mark is still shown. It must copy again, and the button
    // must still find its way back to "Copy" without any leftover style.
    copy->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("tell application \"Spotify\" to playpause"));
    QTRY_COMPARE_WITH_TIMEOUT(copy->text(), QStringLiteral("Copy"), 5000);
    QCOMPARE(copy->styleSheet(), QString());
    // Copying goes to the clipboard alone; the script field is left for the user to fill.
    QCOMPARE(dialog.script_input->toPlainText(), QString());
}

void TestEditorDialog::closing_during_a_copy_flash_is_harmless()
{
    // Made with new so that it can be deleted at a chosen moment. Before that, a copy, a MIDI
    // capture and a recorded key each start a flash, which leaves three resets waiting on buttons
    // of this dialog.
    auto *dialog = new MappingEditorDialog(nullptr, std::nullopt, {});
    dialog->findChild<QPushButton *>(QStringLiteral("HelpCopyBtn"))->click();
    dialog->learn_btn->click();
    dialog->learn_btn->setChecked(false);
    dialog->flash_capture_success();
    dialog->shortcut_btn->click();
    QTest::keyClick(dialog->name_input, Qt::Key_A);
    // The wait after this is longer than the one second of a flash, so each reset comes due while
    // the test still runs, and one that touched a deleted button would show here.
    delete dialog;
    // Every pending one-second reset was bound to something now gone.
    QTest::qWait(1300);
}

QTEST_MAIN(TestEditorDialog)
#include "tst_editor_dialog.moc"
