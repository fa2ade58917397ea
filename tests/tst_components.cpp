/*
 * Checks the user interface's small widgets by building them on the stack, driving them with
 * calls, clicks and mouse moves, and reading back their texts, properties, signals and grabbed
 * pixels. Many tests are table-driven: a data slot fills rows, and the slot of the same name
 * without the suffix fetches one row and builds a fresh widget from it. The widgets under test
 * share two global states, the application style sheet and active_theme, so a test that needs a
 * certain theme sets it before building or grabbing. cleanup() puts both back afterwards, which
 * keeps one test's theme out of the next. Timing tests spin the event loop and measure elapsed
 * time, since flashes and fades finish there.
 */
#include "ui/dropdown_button.h"
#include "ui/elided_label.h"
#include "ui/contrast.h"
#include "ui/mapping_card.h"
#include "ui/midi_led.h"
#include "ui/monitor_event_card.h"
#include "ui/note_names.h"
#include "ui/styles.h"
#include "ui/theme.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsEffect>
#include <QLabel>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// is not run as a test but fills the table for its namesake, so renaming one of a pair means
// renaming both. A new test has to be declared here as well, or it will not run.
class TestComponents : public QObject {
    Q_OBJECT

private slots:
    // A reserved name: Qt Test calls it after each test, and after each row of a table-driven one,
    // even when a check has failed.
    void cleanup();

    void dropdown_starts_empty();
    void dropdown_add_items_appends();
    void dropdown_set_current_text_data();
    void dropdown_set_current_text();
    void dropdown_clear_is_silent();
    void dropdown_menu_entry_selects();
    void dropdown_class_name_is_selectable();
    void dropdown_hover_rule_applies_data();
    void dropdown_hover_rule_applies();

    void elided_label_shortens_only_when_narrow_data();
    void elided_label_shortens_only_when_narrow();

    void note_name_data();
    void note_name();

    void led_flash_holds_until_quiet();
    void led_colours_follow_theme_rules();

    void monitor_card_data();
    void monitor_card();
    void monitor_card_layout();
    void monitor_card_for_a_light_sent();
    void card_badge_for_controller_options_data();
    void card_badge_for_controller_options();

    void mapping_card_chip_data();
    void mapping_card_chip();
    void mapping_card_defaults();
    void mapping_card_device_row_data();
    void mapping_card_device_row();
    void mapping_card_keeps_channel_at_narrow_width_data();
    void mapping_card_keeps_channel_at_narrow_width();
    void mapping_card_warning_sign_data();
    void mapping_card_warning_sign();
    void mapping_card_buttons_emit_data();
    void mapping_card_buttons_emit();
    void mapping_card_colours_follow_theme();
    void padlock_crossfade_toggles_once();
    void padlock_click_during_crossfade_is_dropped();
};

namespace {

// Lists the entry texts in menu order, so a comparison with items() shows that the menu and the
// button's own list have not drifted apart.
QStringList menu_texts(DropdownButton &button)
{
    QStringList texts;
    for (QAction *action : button.menu()->actions())
        texts.append(action->text());
    return texts;
}

// Finds the first entry with exactly this text, so with duplicates the earlier one wins. The
// result is null when there is no match, and callers here trigger it without a check, so they must
// ask for an entry they have added.
QAction *menu_action(DropdownButton &button, const QString &text)
{
    for (QAction *action : button.menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Renders the widget to an image and reads its middle pixel. The button it is used on has no
// caption, so the middle shows the background fill and not a letter. Image coordinates equal
// widget coordinates at a scale factor of 1.
QColor centre_colour(QWidget &widget)
{
    return widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2);
}

} // namespace

// Undoes the global changes a test may have made. A failed check returns from the test at once and
// skips any restoring lines at its end, so the reset has to live here to be reliable.
void TestComponents::cleanup()
{
    qApp->setStyleSheet(QString());
    active_theme.reinit(true);
}

// Pins the state that the other dropdown tests start from: no selection, no caption, no entries.
// The menu must already exist and belong to the button, so that it is destroyed together with it.
void TestComponents::dropdown_starts_empty()
{
    DropdownButton button;
    QCOMPARE(button.currentText(), QString());
    QCOMPARE(button.text(), QString());
    QVERIFY(button.items().isEmpty());
    QVERIFY(button.menu()->actions().isEmpty());
    QVERIFY(button.menu()->parent() == &button);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

// Adding items extends the list, leaves the selection alone and emits nothing. The spy is created
// after the first selection, so its expected count of 0 covers just the later additions.
void TestComponents::dropdown_add_items_appends()
{
    DropdownButton button;
    button.addItems({"None", "Pad A"});
    button.setCurrentText("Pad A");
    QSignalSpy spy(&button, &DropdownButton::currentTextChanged);

    button.addItems({"Pad B"});
    QCOMPARE(button.items(), QStringList({"None", "Pad A", "Pad B"}));
    QCOMPARE(menu_texts(button), QStringList({"None", "Pad A", "Pad B"}));
    QCOMPARE(button.currentText(), QStringLiteral("Pad A"));

    // A duplicate is kept as an entry of its own: three items plus a second "Pad A" gives 4 menu
    // actions, and the selection still reads "Pad A".
    button.addItems({"Pad A"});
    QCOMPARE(button.items(), QStringList({"None", "Pad A", "Pad B", "Pad A"}));
    QCOMPARE(button.menu()->actions().size(), 4);
    QCOMPARE(spy.count(), 0);
}

// The signal reports a change of text, not a call. Setting "CC" over "CC" is silent, while a text
// that is not among the items, or an empty one, is accepted and announced like any other.
void TestComponents::dropdown_set_current_text_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("emits");
    QTest::newRow("same text") << "CC" << "CC" << false;
    QTest::newRow("new item") << "CC" << "NOTE OFF" << true;
    QTest::newRow("not an item") << "CC" << "Pad Z" << true;
    QTest::newRow("to empty") << "CC" << "" << true;
}

void TestComponents::dropdown_set_current_text()
{
    QFETCH(QString, start);
    QFETCH(QString, next);
    QFETCH(bool, emits);
    DropdownButton button;
    button.addItems({"NOTE ON", "NOTE OFF", "CC"});
    button.setCurrentText(start);
    // The spy starts after the starting text is set, so that first change is not counted and a row
    // expects either 0 or 1 signals.
    QSignalSpy spy(&button, &DropdownButton::currentTextChanged);

    button.setCurrentText(next);
    QCOMPARE(button.currentText(), next);
    QCOMPARE(button.text(), next);
    QCOMPARE(spy.count(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(spy.at(0).at(0).toString(), next);
}

// clear() drops the selection as well as the items, without a signal, so code that listens for
// changes hears nothing when a list is emptied and refilled.
void TestComponents::dropdown_clear_is_silent()
{
    DropdownButton button;
    button.addItems({"None", "Pad A"});
    button.setCurrentText("None");
    QSignalSpy spy(&button, &DropdownButton::currentTextChanged);

    button.clear();
    QCOMPARE(button.currentText(), QString());
    QCOMPARE(button.text(), QString());
    QVERIFY(button.items().isEmpty());
    QVERIFY(button.menu()->actions().isEmpty());
    QCOMPARE(spy.count(), 0);

    // Selecting "None" again must emit although it was also the text before clear(). That shows
    // the remembered text was really reset; if it had survived, the call would look like no
    // change. It also shows that a text can be set while the list is empty.
    button.setCurrentText("None");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("None"));
}

// Choosing from the menu follows the same rule as setCurrentText(): the entry that is already
// current emits nothing, another one emits once and updates both the selection and the caption.
void TestComponents::dropdown_menu_entry_selects()
{
    DropdownButton button;
    button.addItems({"NOTE ON", "NOTE OFF", "CC"});
    button.setCurrentText("NOTE ON");
    QSignalSpy spy(&button, &DropdownButton::currentTextChanged);

    menu_action(button, "NOTE ON")->trigger();
    QCOMPARE(spy.count(), 0);

    menu_action(button, "CC")->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(button.currentText(), QStringLiteral("CC"));
    QCOMPARE(button.text(), QStringLiteral("CC"));
}

// Style sheet type selectors match the class name in the meta-object, so a missing Q_OBJECT or a
// namespace would change what the sheets must write. Inheriting QPushButton lets rules written for
// that class reach the button too.
void TestComponents::dropdown_class_name_is_selectable()
{
    DropdownButton button;
    QCOMPARE(QString::fromLatin1(button.metaObject()->className()), QStringLiteral("DropdownButton"));
    QVERIFY(button.inherits("QPushButton"));
}

// The first row isolates the class selector with colours of its own. The two others run the
// application's real sheets, each built from an explicit Theme so that the row does not depend on
// active_theme.
void TestComponents::dropdown_hover_rule_applies_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("plain");
    QTest::addColumn<QColor>("hovered");
    QTest::addColumn<QColor>("hovered_border");
    // Rules that name only the class apply only if the style sheet engine knows it by this name.
    QTest::newRow("class name alone")
        << "DropdownButton { background-color: #102030; border: 1px solid #102030; }"
           "DropdownButton:hover { background-color: #405060; border: 1px solid #708090; }"
        << QColor("#102030") << QColor("#405060") << QColor("#708090");
    // The sheet is a QString built while the table is filled, before the test slot runs, so
    // nothing done to the global theme later can alter it.
    QTest::newRow("light sheet") << get_global_style(Theme(false)) << QColor("#F2F2F7")
                                 << QColor("#E5E5EA") << QColor("#007AFF");
    QTest::newRow("dark sheet") << get_global_style(Theme(true)) << QColor("#1A1D27")
                                << QColor("#252936") << QColor("#6C63FF");
}

void TestComponents::dropdown_hover_rule_applies()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, plain);
    QFETCH(QColor, hovered);
    QFETCH(QColor, hovered_border);
    qApp->setStyleSheet(sheet);
    // The button sits inside a larger window so that the pointer has somewhere to rest outside it.
    // Hover needs real enter events, hence the window is shown and waited for before the mouse
    // moves.
    QWidget window;
    window.resize(200, 100);
    auto *button = new DropdownButton(&window);
    button->setGeometry(40, 40, 120, 36);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The button covers x 40 to 159 and y 40 to 75, so the point (5, 5) is clear of it and the
    // first grab shows the plain state.
    QTest::mouseMove(&window, QPoint(5, 5));
    QCOMPARE(centre_colour(*button), plain);
    // These coordinates are relative to the button: (60, 18) is the middle of its 120 by 36 area.
    // The move is delivered through the event loop, so the test polls underMouse() before it
    // grabs.
    QTest::mouseMove(button, QPoint(60, 18));
    QTRY_VERIFY(button->underMouse());
    QCOMPARE(centre_colour(*button), hovered);
    // Row 0 at half the width lies on the top border, far from the corners, where rounding would
    // let another colour show through.
    QCOMPARE(button->grab().toImage().pixelColor(button->width() / 2, 0), hovered_border);
}

// Plain and rich text are both tried at a narrow and a wide width, with wide set to 900 px so that
// the verdict does not hang on the exact font. The 4 px row is the extreme case, with less room
// than a single ordinary letter needs.
void TestComponents::elided_label_shortens_only_when_narrow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("elided");
    const QString plain = "A controller with a very long port name indeed";
    const QString rich = "Associated Device: <b>A controller with a very long port name</b>";
    QTest::newRow("plain, narrow") << plain << int(Qt::PlainText) << 80 << true;
    // The format is stored as an int and cast back to Qt::TextFormat in the test, so the column
    // needs no type beyond the ones Qt Test already knows.
    QTest::newRow("plain, wide") << plain << int(Qt::PlainText) << 900 << false;
    QTest::newRow("rich, narrow") << rich << int(Qt::RichText) << 120 << true;
    QTest::newRow("rich, wide") << rich << int(Qt::RichText) << 900 << false;
    QTest::newRow("rich, very narrow") << rich << int(Qt::RichText) << 4 << true;
}

// Shortening affects what is painted, not what is stored: text() must return the full string even
// when is_elided() is true.
void TestComponents::elided_label_shortens_only_when_narrow()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(bool, elided);
    ElidedLabel label;
    label.setTextFormat(static_cast<Qt::TextFormat>(format));
    label.setText(text);
    label.resize(width, 20);
    // The grab paints the label at its new width before is_elided() is asked, so the answer
    // belongs to this size and not to an earlier one.
    const QImage image = label.grab().toImage();
    QCOMPARE(label.is_elided(), elided);
    QCOMPARE(label.text(), text);
    // A layout will not squeeze a widget below its minimum size hint, so the hint has to stay
    // small for the label to give way to its neighbours, as the device name does on a narrow
    // mapping card.
    QVERIFY(label.minimumSizeHint().width() < 20);
    QCOMPARE(image.width(), width);
}

// The octave is the note divided by 12, rounded down, minus 1: 60 / 12 = 5 gives C4, and 127 is 10
// remainder 7, so G9. Rounding down matters below zero: -1 becomes octave -1 - 1 = -2 with
// remainder 11, hence B-2, where C++ division would truncate to 0. Values past 127 are named, not
// clamped: 300 / 12 = 25 gives C24.
void TestComponents::note_name_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("name");
    QTest::newRow("middle C") << 60 << "C4";
    QTest::newRow("kick pad") << 36 << "C2";
    QTest::newRow("lowest") << 0 << "C-1";
    QTest::newRow("sharp") << 61 << "C#4";
    QTest::newRow("highest") << 127 << "G9";
    QTest::newRow("B below zero") << -1 << "B-2";
    QTest::newRow("C below zero") << -12 << "C-2";
    QTest::newRow("far below") << -13 << "B-3";
    QTest::newRow("beyond MIDI") << 300 << "C24";
}

void TestComponents::note_name()
{
    QFETCH(int, note);
    QFETCH(QString, name);
    // The leading colons are needed: inside this class the plain name finds the test slot and not
    // the function under test.
    QCOMPARE(::note_name(note), name);
    QCOMPARE(NOTE_NAMES.size(), 12);
}

// A second flash during the first must restart the hold time instead of being dropped. The light
// is flashed, flashed again about 100 ms later, and the time until dark is measured from that
// second flash.
void TestComponents::led_flash_holds_until_quiet()
{
    MidiLed led;
    QCOMPARE(led.size(), QSize(14, 14));
    QVERIFY(!led.is_lit());

    QElapsedTimer clock;
    clock.start();
    led.flash();
    QVERIFY(led.is_lit());
    QTest::qWait(100);
    led.flash();
    // Read after flash() returns, so the measured span can come out slightly shorter than the real
    // one. The 15 ms allowance below absorbs that too.
    const qint64 second_flash = clock.elapsed();
    QVERIFY(led.is_lit());
    // Polls while the event loop runs, which the light needs in order to go out. The 5000 ms is
    // just a cap for a slow machine; whether the hold was long enough is decided by the clock
    // check that follows.
    QTRY_VERIFY_WITH_TIMEOUT(!led.is_lit(), 5000);
    // Timers may fire a few milliseconds early; a light that ignored the second flash
    // would go dark about 50 ms after it.
    QVERIFY2(clock.elapsed() - second_flash >= MidiLed::FLASH_MS - 15,
             qPrintable(QString::number(clock.elapsed() - second_flash)));
}

// The same two lights are grabbed under both themes without being rebuilt, so a colour remembered
// from construction would fail on the second pass.
void TestComponents::led_colours_follow_theme_rules()
{
    active_theme.reinit(true);
    MidiLed lit;
    MidiLed unlit;
    // One flash serves both passes. Nothing below waits or runs the event loop, so a timeout
    // cannot put the light out between here and the last grab.
    lit.flash();
    // The light is 14 by 14, as the flash test checks, so pixel (7, 7) lies in the middle of the
    // dot, away from its smoothed edge.
    auto centre = [](MidiLed &led) { return led.grab().toImage().pixelColor(7, 7); };
    // The theme's colours, moved just far enough from the sidebar to stand out (3:1), in the
    // appearance in force when drawn.
    for (const bool dark : {true, false}) {
        active_theme.reinit(dark);
        QCOMPARE(centre(lit), QColor(readable_on(active_theme.CLR_SUCCESS, active_theme.CLR_SURFACE, OUTLINE_CONTRAST)));
        QCOMPARE(centre(unlit), QColor(readable_on(active_theme.CLR_BORDER, active_theme.CLR_SURFACE, OUTLINE_CONTRAST)));
        QVERIFY(contrast_ratio(centre(unlit), QColor(active_theme.CLR_SURFACE)) >= OUTLINE_CONTRAST);
    }
}

// A status byte holds the message kind in its high half and the channel, counted from 0, in its
// low half: 159 is 0x9F, kind 9 on channel 15 + 1 = 16, and 201 is 0xC9, a program change on
// channel 10. From 0xF0 up the low half is no channel, so 242 expects an empty one.
void TestComponents::monitor_card_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("badge_type");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("value");
    QTest::newRow("note on") << 144 << 36 << 100 << "NOTE ON" << "Success" << "36 (C2)" << "Ch 1" << "Velocity: 100";
    QTest::newRow("note on, channel 16") << 159 << 61 << 1 << "NOTE ON" << "Success" << "61 (C#4)" << "Ch 16" << "Velocity: 1";
    // By MIDI convention a note on with velocity 0 means the key was released, so it must be shown
    // as a note off and muted, although its status is the same 144 as in the first row.
    QTest::newRow("note on at zero velocity") << 144 << 60 << 0 << "NOTE OFF" << "Muted" << "60 (C4)" << "Ch 1" << "Velocity: 0";
    QTest::newRow("note off") << 128 << 0 << 64 << "NOTE OFF" << "Muted" << "0 (C-1)" << "Ch 1" << "Velocity: 64";
    QTest::newRow("note off, channel 16") << 143 << 127 << 0 << "NOTE OFF" << "Muted" << "127 (G9)" << "Ch 16" << "Velocity: 0";
    QTest::newRow("control change") << 176 << 7 << 64 << "CC" << "Accent" << "CC#7" << "Ch 1" << "Value: 64";
    QTest::newRow("control change, channel 16") << 191 << 0 << 0 << "CC" << "Accent" << "CC#0" << "Ch 16" << "Value: 0";
    // A program change carries a single data byte, so there is no second value to show and the
    // value text must be empty.
    QTest::newRow("program change, channel 10") << 201 << 5 << 0 << "PROGRAM" << "Accent" << "Program 5" << "Ch 10" << "";
    QTest::newRow("pitch bend") << 224 << 5 << 64 << "OTHER" << "Muted" << "Data: 5" << "Ch 1" << "Velocity: 64";
    QTest::newRow("aftertouch") << 160 << 40 << 3 << "OTHER" << "Muted" << "Data: 40" << "Ch 1" << "Velocity: 3";
    QTest::newRow("system message has no channel") << 242 << 1 << 2 << "OTHER" << "Muted" << "Data: 1" << "" << "Velocity: 2";
}

// The badge's type is read as a dynamic property next to its text, so that a card whose wording is
// right but whose styling role is wrong still fails.
void TestComponents::monitor_card()
{
    QFETCH(int, status);
    QFETCH(int, note);
    QFETCH(int, velocity);
    QFETCH(QString, badge);
    QFETCH(QString, badge_type);
    QFETCH(QString, info);
    QFETCH(QString, channel);
    QFETCH(QString, value);
    const MonitorEventCard card(status, note, velocity, "14:03:27", "Pad A");
    QCOMPARE(card.objectName(), QStringLiteral("MonitorEvent"));
    QCOMPARE(card.badge_label->text(), badge);
    QCOMPARE(card.badge_label->property("badgeType").toString(), badge_type);
    QCOMPARE(card.info_label->text(), info);
    QCOMPARE(card.channel_label->text(), channel);
    QCOMPARE(card.value_label->text(), value);
    QCOMPARE(card.time_label->text(), QStringLiteral("14:03:27"));
    QCOMPARE(card.device_label->text(), QStringLiteral("Pad A"));
}

// A light the program sent is a row of its own, its direction on the device.
void TestComponents::monitor_card_for_a_light_sent()
{
    const MonitorEventCard card(0x91, 36, 127, "14:03:27", "Pads:out", true);
    QCOMPARE(card.badge_label->text(), QStringLiteral("NOTE ON"));
    QCOMPARE(card.value_label->text(), QStringLiteral("Velocity: 127"));
    QCOMPARE(card.device_label->text(), QStringLiteral("→ Pads:out"));
    QCOMPARE(card.property("direction").toString(), QStringLiteral("out"));
    // The same message without the last argument is the counter-check: the direction property must
    // be absent, not empty, so that a style rule or lookup keyed on it leaves received messages
    // alone.
    const MonitorEventCard received(0x91, 36, 127, "14:03:27", "Pads:out");
    QVERIFY(!received.property("direction").isValid());
}

// Options appear on the badge where the message type can use them. A note can light and pass
// velocity, a controller can light and be relative, and a program change can do neither, so its
// row expects no badge even with the three options set.
void TestComponents::card_badge_for_controller_options_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("badge");
    QTest::newRow("none") << QByteArray(R"({"type": "CC", "trigger": 7})") << QString();
    QTest::newRow("lit pad with velocity") << QByteArray(R"({"type": "NOTE ON", "feedback": true, "pass_velocity": true})")
                                           << "LIGHT · VELOCITY";
    QTest::newRow("encoder with its ring") << QByteArray(R"({"type": "CC", "feedback": true, "relative": "binary_offset"})")
                                           << "LIGHT · RELATIVE";
    QTest::newRow("options its type cannot use")
        << QByteArray(R"({"type": "PROGRAM CHANGE", "feedback": true, "relative": "binary_offset", "pass_velocity": true})")
        << QString();
}

void TestComponents::card_badge_for_controller_options()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, badge);
    const MappingCard card(Json::parse(record.constData()));
    // No options means the badge pointer is null, not an empty label, so code that touches it has
    // to test the pointer first.
    QCOMPARE(card.options_badge != nullptr, !badge.isEmpty());
    if (card.options_badge) {
        QCOMPARE(card.options_badge->text(), badge);
        QVERIFY(!card.options_badge->toolTip().isEmpty());
    }
}

// Object names are what a style sheet uses to select these labels, so a renamed label would lose
// its look without an error. The width caps keep the columns of successive rows lined up.
void TestComponents::monitor_card_layout()
{
    MonitorEventCard card(144, 36, 100, "14:03:27", "<b>Pad</b>");
    QCOMPARE(card.time_label->objectName(), QStringLiteral("MonitorMutedText"));
    QCOMPARE(card.badge_label->objectName(), QStringLiteral("MonitorBadge"));
    QCOMPARE(card.info_label->objectName(), QStringLiteral("MonitorInfoText"));
    QCOMPARE(card.value_label->objectName(), QStringLiteral("MonitorMutedText"));
    QCOMPARE(card.device_label->objectName(), QStringLiteral("MonitorMutedText"));
    QCOMPARE(card.time_label->maximumWidth(), 55);
    // Wide enough for "NOTE OFF" at 11px, the smallest text size.
    QCOMPARE(card.badge_label->maximumWidth(), 80);
    QCOMPARE(card.value_label->maximumWidth(), 95);
    QCOMPARE(card.badge_label->alignment(), Qt::AlignCenter);
    // Port names are shown as they are, never interpreted as markup.
    QCOMPARE(card.device_label->textFormat(), Qt::PlainText);
}

// The colours are those of the dark theme, which cleanup() restores between tests. The rows also
// fix how odd records are shown: an unknown type is drawn as a controller, a trigger stored as
// text counts as 0 and is not converted, and a number out of range or a reversed range is
// displayed as it stands.
void TestComponents::mapping_card_chip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bg");
    QTest::addColumn<QString>("fg");
    QTest::newRow("empty record") << QByteArray("{}") << "Note On 0 (C-1)" << "#3D3880" << "#6C63FF";
    QTest::newRow("note on") << QByteArray(R"({"type": "NOTE ON", "trigger": 36})")
                             << "Note On 36 (C2)" << "#3D3880" << "#6C63FF";
    QTest::newRow("note off") << QByteArray(R"({"type": "NOTE OFF", "trigger": 60})")
                              << "Note Off 60 (C4)" << "#252936" << "#94A3B8";
    QTest::newRow("cc without range") << QByteArray(R"({"type": "CC", "trigger": 7})")
                                      << "CC #7 [0-127]" << "#2E2410" << "#F59E0B";
    QTest::newRow("cc reversed range") << QByteArray(R"({"type": "CC", "trigger": 7, "cc_min": 10, "cc_max": 5})")
                                       << "CC #7 [10-5]" << "#2E2410" << "#F59E0B";
    QTest::newRow("unknown type") << QByteArray(R"({"type": "PITCH", "trigger": 3})")
                                  << "CC #3 [0-127]" << "#2E2410" << "#F59E0B";
    QTest::newRow("trigger as text") << QByteArray(R"({"type": "NOTE ON", "trigger": "36"})")
                                     << "Note On 0 (C-1)" << "#3D3880" << "#6C63FF";
    QTest::newRow("trigger out of range") << QByteArray(R"({"type": "NOTE ON", "trigger": 300})")
                                          << "Note On 300 (C24)" << "#3D3880" << "#6C63FF";
    // Each limit falls back by itself when it is not a number: "a" becomes 0 and null becomes 127,
    // the same as if both were missing.
    QTest::newRow("range as text") << QByteArray(R"({"type": "CC", "trigger": 1, "cc_min": "a", "cc_max": null})")
                                   << "CC #1 [0-127]" << "#2E2410" << "#F59E0B";
    QTest::newRow("program change") << QByteArray(R"({"type": "PROGRAM CHANGE", "trigger": 5})")
                                    << "Program 5" << "#252936" << "#22C55E";
}

void TestComponents::mapping_card_chip()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, text);
    QFETCH(QString, bg);
    QFETCH(QString, fg);
    const MappingCard card(Json::parse(record.constData()));
    QCOMPARE(card.chip_label->text(), text);
    // Runs of spaces and line breaks are collapsed to single spaces first. The search for the text
    // colour relies on that, since its leading space is what stops it from matching the end of
    // "background-color:".
    const QString style = card.chip_label->styleSheet().simplified();
    QVERIFY2(style.contains(QStringLiteral("background-color: %1;").arg(bg)), qPrintable(style));
    // The text keeps its role's hue, moved just far enough from the fill to read.
    QVERIFY2(style.contains(QStringLiteral(" color: %1;").arg(readable_on(fg, bg))), qPrintable(style));
    QCOMPARE(card.chip_label->maximumWidth(), 140);
    QCOMPARE(card.chip_label->alignment(), Qt::AlignCenter);
}

// A card must be buildable from any record, even an empty one. A missing field or one of the wrong
// type takes its default, so a damaged profile still yields a usable row.
void TestComponents::mapping_card_defaults()
{
    const MappingCard card(Json::object());
    QCOMPARE(card.objectName(), QStringLiteral("MappingCard"));
    QCOMPARE(card.minimumHeight(), 80);
    QCOMPARE(card.name_label->text(), QStringLiteral("Untitled"));
    QCOMPARE(card.lock_btn->text(), QStringLiteral("🔓"));
    QCOMPARE(card.lock_btn->toolTip(), QStringLiteral("Unlocked — triggers from any device"));
    QCOMPARE(card.lock_btn->size(), QSize(22, 22));
    QCOMPARE(card.device_label->text(), QStringLiteral("Associated Device: <b>None</b>"));
    QVERIFY(card.warning_label == nullptr);

    // An empty name is a valid text and is kept as it is; "Untitled" stands in for a missing name
    // or one that is not text, such as the 5 below.
    const MappingCard empty_name(Json::parse(R"({"name": ""})"));
    QCOMPARE(empty_name.name_label->text(), QString());
    // The text "yes" is not a boolean, so the padlock stays open: a lock takes effect when the
    // value is a real true.
    const MappingCard wrong_types(Json::parse(R"({"name": 5, "device": [1], "device_locked": "yes"})"));
    QCOMPARE(wrong_types.name_label->text(), QStringLiteral("Untitled"));
    QCOMPARE(wrong_types.lock_btn->text(), QStringLiteral("🔓"));
}

// The lock and the device are independent, so a record can be locked with no device, and an empty
// device name reads as None. The device line is rich text, so a name is escaped before it is put
// between the bold tags: A<i>&B must arrive as A&lt;i&gt;&amp;B.
void TestComponents::mapping_card_device_row_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("device_text");
    const QString locked_tip = "Locked — triggers only from associated device";
    const QString unlocked_tip = "Unlocked — triggers from any device";
    QTest::newRow("device, no lock") << QByteArray(R"({"device": "Pad A"})")
                                     << "🔓" << unlocked_tip << "Associated Device: <b>Pad A</b>";
    QTest::newRow("lock, no device") << QByteArray(R"({"device_locked": true})")
                                     << "🔒" << locked_tip << "Associated Device: <b>None</b>";
    QTest::newRow("lock, empty device") << QByteArray(R"({"device": "", "device_locked": true})")
                                        << "🔒" << locked_tip << "Associated Device: <b>None</b>";
    QTest::newRow("markup in name") << QByteArray(R"({"device": "A<i>&B"})")
                                    << "🔓" << unlocked_tip << "Associated Device: <b>A&lt;i&gt;&amp;B</b>";
    QTest::newRow("channel shown") << QByteArray(R"({"device": "Pads", "channel": 10})")
                                   << "🔓" << unlocked_tip << "Associated Device: <b>Pads</b> · Channel <b>10</b>";
    // Channels run from 1 to 16, so 17 is treated as no channel at all and the line ends after the
    // device.
    QTest::newRow("bad channel not shown") << QByteArray(R"({"channel": 17})")
                                           << "🔓" << unlocked_tip << "Associated Device: <b>None</b>";
}

void TestComponents::mapping_card_device_row()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QFETCH(QString, device_text);
    const MappingCard card(Json::parse(record.constData()));
    QCOMPARE(card.lock_btn->text(), caption);
    QCOMPARE(card.lock_btn->toolTip(), tip);
    // The line as read: the device, then the channel in a label of its own.
    const QString line = card.channel_label ? card.device_label->text() + " " + card.channel_label->text()
                                            : card.device_label->text();
    QCOMPARE(line, device_text);
}

// At a 1,000 px window a card is about 740 px wide: a long device name gives way, the
// channel stays whole beside it, clear of the buttons, in either theme.
void TestComponents::mapping_card_keeps_channel_at_narrow_width_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

void TestComponents::mapping_card_keeps_channel_at_narrow_width()
{
    QFETCH(bool, dark);
    // The theme is chosen before the sheet is made and the card is built, so that both use the
    // same one.
    active_theme.reinit(dark);
    qApp->setStyleSheet(get_global_style());
    MappingCard card(Json{{"name", "Play"},
                          {"device", "A very long device name from a controller with many ports MIDI 1"},
                          {"channel", 12}});
    // Sizes become final when the layout runs, so the card is resized, shown and waited for before
    // anything is measured.
    card.resize(740, 90);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QVERIFY(card.channel_label);
    QVERIFY(card.channel_label->isVisible());
    // A width equal to the size hint means that nothing was cut off. The device label is held to
    // the opposite below: it must be narrower than its hint, which proves that space was really
    // short.
    QCOMPARE(card.channel_label->width(), card.channel_label->sizeHint().width());
    // Labels report positions relative to their parent, so everything is mapped into the card's
    // coordinates before edges and centres are compared.
    const QRect channel(card.channel_label->mapTo(&card, QPoint(0, 0)), card.channel_label->size());
    QVERIFY(channel.right() < card.test_btn->mapTo(&card, QPoint(0, 0)).x());
    QVERIFY(card.device_label->width() < card.device_label->sizeHint().width());
    // On the device's line, below the name.
    QCOMPARE(channel.center().y(), card.device_label->mapTo(&card, card.device_label->rect().center()).y());
    QVERIFY(channel.top() >= card.name_label->mapTo(&card, QPoint(0, card.name_label->height())).y());
    // Reached when the checks above have passed; after a failure cleanup() does the resetting.
    active_theme.reinit(true);
    qApp->setStyleSheet(get_global_style());
}

void TestComponents::mapping_card_warning_sign_data()
{
    QTest::addColumn<bool>("is_valid");
    QTest::newRow("valid") << true;
    QTest::newRow("invalid") << false;
}

// Finds the parts by their index in the row, so moving, adding or removing a widget in the card's
// layout means updating these numbers. The warning is left out of the layout for a valid script,
// not hidden, which shifts the buttons from index 3 to index 2.
void TestComponents::mapping_card_warning_sign()
{
    QFETCH(bool, is_valid);
    const MappingCard card(Json::object(), is_valid);
    auto *layout = qobject_cast<QHBoxLayout *>(card.layout());
    QVERIFY(layout);
    // chip, information column, [warning], test, edit, delete
    QCOMPARE(layout->count(), is_valid ? 5 : 6);
    QCOMPARE(layout->itemAt(0)->widget(), card.chip_label);
    QVERIFY(layout->itemAt(1)->layout());
    // The information column alone is checked for a stretch of 1: it takes up the spare width, so
    // the buttons stay at the right edge.
    QCOMPARE(layout->stretch(1), 1);
    const int first_button = is_valid ? 2 : 3;
    QCOMPARE(layout->itemAt(first_button)->widget(), card.test_btn);
    QCOMPARE(layout->itemAt(first_button + 1)->widget(), card.edit_btn);
    QCOMPARE(layout->itemAt(first_button + 2)->widget(), card.delete_btn);
    if (is_valid) {
        QVERIFY(card.warning_label == nullptr);
    } else {
        QCOMPARE(layout->itemAt(2)->widget(), card.warning_label);
        QCOMPARE(card.warning_label->text(), QStringLiteral("⚠️"));
        QCOMPARE(card.warning_label->toolTip(), QStringLiteral("Syntax Error in AppleScript"));
    }
}

void TestComponents::mapping_card_buttons_emit_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("object_name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("test") << 0 << "▶" << "IconBtn" << "Test Script";
    QTest::newRow("edit") << 1 << "✏️" << "IconBtn" << "Edit Mapping";
    // A drawn bin: the emoji's light grey does not read on a light card.
    QTest::newRow("delete") << 2 << "" << "IconBtnDanger" << "Delete Mapping";
}

// Looks at the three signals after a single click, so a button wired to a neighbour's signal, or
// to two signals, fails as surely as one that emits nothing.
void TestComponents::mapping_card_buttons_emit()
{
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(QString, object_name);
    QFETCH(QString, tip);
    MappingCard card(Json::object());
    QPushButton *buttons[] = {card.test_btn, card.edit_btn, card.delete_btn};
    QSignalSpy test_spy(&card, &MappingCard::test_requested);
    QSignalSpy edit_spy(&card, &MappingCard::edit_requested);
    QSignalSpy delete_spy(&card, &MappingCard::delete_requested);
    QSignalSpy *spies[] = {&test_spy, &edit_spy, &delete_spy};

    QPushButton *target = buttons[button];
    QCOMPARE(target->text(), caption);
    // A button has either a caption or an icon: the delete row has an empty caption and so expects
    // an icon, while the other two expect none.
    QCOMPARE(target->icon().isNull(), !caption.isEmpty());
    QCOMPARE(target->objectName(), object_name);
    QCOMPARE(target->toolTip(), tip);
    QCOMPARE(target->size(), QSize(34, 34));
    target->click();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(spies[i]->count(), i == button ? 1 : 0);
}

// The light theme is set before the card is built. The expected hex values differ from the dark
// ones in the chip table, so a card that ignored active_theme would be caught.
void TestComponents::mapping_card_colours_follow_theme()
{
    active_theme.reinit(false);
    const MappingCard card(Json::parse(R"({"type": "NOTE OFF"})"));
    QVERIFY(card.chip_label->styleSheet().contains(QStringLiteral("#E5E5EA")));
    // The muted colour, darkened just enough to read on the card.
    QVERIFY(card.device_label->styleSheet().contains(readable_on(QStringLiteral("#8E8E93"), QStringLiteral("#F2F2F7"))));
    QVERIFY(card.lock_btn->styleSheet().contains(QStringLiteral("#E5E5EA")));
}

// Follows one click through the fade: the effect starts at once with the old caption, the caption
// and tooltip change on the way, then the effect is removed and lock_toggled comes last. A
// listener may therefore rebuild or read the card, since the padlock has settled by then.
void TestComponents::padlock_crossfade_toggles_once()
{
    MappingCard card(Json::object());
    QSignalSpy spy(&card, &MappingCard::lock_toggled);
    QString caption_when_emitted;
    // Starts as true, the failing value, so the check below cannot pass unless the listener has
    // really run and found the effect gone.
    bool effect_when_emitted = true;
    connect(&card, &MappingCard::lock_toggled, this, [&] {
        caption_when_emitted = card.lock_btn->text();
        effect_when_emitted = card.lock_btn->graphicsEffect() != nullptr;
    });

    QElapsedTimer clock;
    clock.start();
    card.lock_btn->click();
    QVERIFY(card.lock_btn->graphicsEffect() != nullptr);
    QCOMPARE(card.lock_btn->text(), QStringLiteral("🔓"));
    QCOMPARE(spy.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(card.lock_btn->text(), QStringLiteral("🔒"), 5000);
    QCOMPARE(card.lock_btn->toolTip(), QStringLiteral("Locked — triggers only from associated device"));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    // A lower bound on the whole fade. It would fail if the button jumped to its new state and
    // emitted at once.
    QVERIFY2(clock.elapsed() >= 230, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(caption_when_emitted, QStringLiteral("🔒"));
    QVERIFY(!effect_when_emitted);
    QVERIFY(card.lock_btn->graphicsEffect() == nullptr);

    // A second click after the fade has ended must work in full, which shows that the first one
    // left nothing behind that blocks the button.
    card.lock_btn->click();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
    QCOMPARE(card.lock_btn->text(), QStringLiteral("🔓"));
    QCOMPARE(card.lock_btn->toolTip(), QStringLiteral("Unlocked — triggers from any device"));
}

// Clicks that arrive while a fade is running are ignored, not queued. The caption alone could not
// prove this, since three toggles from locked also end unlocked; the signal count of 1 is what
// tells the cases apart.
void TestComponents::padlock_click_during_crossfade_is_dropped()
{
    MappingCard card(Json::parse(R"({"device_locked": true})"));
    QSignalSpy spy(&card, &MappingCard::lock_toggled);
    card.lock_btn->click();
    card.lock_btn->click();
    card.lock_btn->click();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    // Leaves time for a late fade to finish and emit, so that a queued click would show up as a
    // second signal.
    QTest::qWait(400);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(card.lock_btn->text(), QStringLiteral("🔓"));
}

// Provides main() with the application object that widgets and qApp need. The moc file is included
// after it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"
