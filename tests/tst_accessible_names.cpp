// What a screen reader is told, read through Qt's accessibility interfaces of shown windows.
// The same walk over the real accessibility bus is tests/a11y/walk_tree.py.
#include "ui/about_dialog.h"
#include "ui/dropdown_button.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "ui/mapping_card.h"
#include "ui/mapping_description.h"
#include "ui/mapping_list_builder.h"
#include "ui/midi_led.h"
#include "ui/styles.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QtTest>

namespace {

// Has no "channel" and an empty, unlocked device, so it is read out as "any channel, any device".
Json play_pause()
{
    return Json{{"name", "Play / Pause"}, {"type", "NOTE ON"}, {"trigger", 36}, {"script", "beep"},
                {"device", ""}, {"device_locked", false}};
}

// Sets the optional parts as well: a value range, a channel and a locked device, which is read out
// as "only from".
Json fader()
{
    return Json{{"name", "Volume Fader"}, {"type", "CC"}, {"trigger", 7}, {"cc_min", 10}, {"cc_max", 90},
                {"channel", 2}, {"device", "nanoKONTROL2"}, {"device_locked", true}, {"script", "beep"}};
}

// Every interface under `root` that takes the keyboard and is on screen, with its name.
void collect_focusable(QAccessibleInterface *root, QList<QPair<QString, QString>> &found, int depth = 0)
{
    // Ends a branch at a missing interface, and at 40 levels in case the tree is very deep or
    // leads back into itself.
    if (!root || depth > 40)
        return;
    const QAccessible::State state = root->state();
    if (state.focusable && !state.invisible && !state.offscreen) {
        // List rows and the like have an interface but no QObject of their own; they are reported
        // as "cell".
        QString where = QString::fromLatin1(root->object() ? root->object()->metaObject()->className() : "cell");
        found.append({where, root->text(QAccessible::Name)});
    }
    for (int i = 0; i < root->childCount(); ++i)
        collect_focusable(root->child(i), found, depth + 1);
}

// Gives the class names of focusable elements whose name is empty or blank, so that a failed
// comparison with an empty list says which kind of control lacks one.
QStringList unnamed(QWidget *window)
{
    QList<QPair<QString, QString>> found;
    collect_focusable(QAccessible::queryAccessibleInterface(window), found);
    QStringList bad;
    for (const auto &[what, name] : found) {
        if (name.trimmed().isEmpty())
            bad << what;
    }
    return bad;
}

} // namespace

// Compares spoken texts word for word, and walks whole windows to find focusable elements without
// a name. The walk skips what is invisible or off screen, so a window has to be shown before it is
// checked.
class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qApp->setStyleSheet(get_global_style()); }

    void row_texts_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("note, anywhere") << QString::fromStdString(play_pause().dump()) << true
                                        << "Play / Pause, Note On 36, any channel, any device";
        QTest::newRow("locked controller")
            << QString::fromStdString(fader().dump()) << true
            << "Volume Fader, CC 7, values 10 to 90, channel 2, only from nanoKONTROL2";
        // The record holds nothing but a script, so the name, type and trigger fall back to
        // Untitled, Note On and 0.
        QTest::newRow("unnamed, failed check") << "{\"script\": \"beep beep\"}" << false
                                               << "Untitled, Note On 0, any channel, any device, "
                                                  "Syntax Error in AppleScript";
        // A device that is set but not locked does not limit the trigger, hence both "any device"
        // and "associated with Pad". A failed script that addresses an application gets the milder
        // wording.
        QTest::newRow("application script that failed")
            << QString::fromStdString(Json{{"name", "Go"}, {"type", "NOTE OFF"}, {"trigger", 5}, {"device", "Pad"},
                                       {"script", "tell application \"X\" to go"}}.dump())
            << false << "Go, Note Off 5, any channel, any device, associated with Pad, Syntax could not be fully verified";
    }

    void row_texts()
    {
        QFETCH(QString, record);
        QFETCH(bool, valid);
        QFETCH(QString, spoken);
        const Json parsed = Json::parse(record.toStdString());
        QCOMPARE(mapping_spoken_text(parsed, valid), spoken);
        // The card must speak the same text as the function, so both are held against one expected
        // string.
        const MappingCard card(parsed, valid);
        QCOMPARE(card.accessibleName(), spoken);
        if (!valid)
            QCOMPARE(card.warning_label->toolTip(), failed_check_text(parsed));
    }

    void card_buttons_name_their_mapping()
    {
        MappingCard card(fader());
        QCOMPARE(card.test_btn->accessibleName(), QStringLiteral("Run Volume Fader"));
        QCOMPARE(card.edit_btn->accessibleName(), QStringLiteral("Edit Volume Fader"));
        QCOMPARE(card.delete_btn->accessibleName(), QStringLiteral("Delete Volume Fader"));
        // The button names what a click will do: the fader starts locked, so it offers to unlock.
        QCOMPARE(card.lock_btn->accessibleName(), QStringLiteral("Unlock Volume Fader"));
        card.show();
        card.lock_btn->click();
        // Retried, as the new name need not be in place when click() returns.
        QTRY_COMPARE(card.lock_btn->accessibleName(), QStringLiteral("Lock Volume Fader"));
    }

    void main_window_names_every_control_and_row()
    {
        MainWindow window;
        window.render_mappings({{1, play_pause()}, {2, fader()}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The rows are built bit by bit; walking the window earlier would miss those still to
        // come.
        QTRY_VERIFY(window.mapping_builder->finished());
        QCOMPARE(unnamed(&window), QStringList());

        // Reads the rows as a screen reader would, through the list's accessible children and not
        // through the cards.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window.mapping_list);
        QStringList rows;
        for (int i = 0; i < list->childCount(); ++i)
            rows << list->child(i)->text(QAccessible::Name);
        QVERIFY2(rows.contains(QStringLiteral("Play / Pause, Note On 36, any channel, any device")),
                 qPrintable(rows.join(QLatin1Char('|'))));

        // The activity light says in words whether it is lit.
        QCOMPARE(window.midi_led->accessibleName(), QStringLiteral("MIDI activity"));
        QCOMPARE(window.midi_led->accessibleDescription(), QStringLiteral("Idle"));
        window.midi_led->flash();
        QCOMPARE(window.midi_led->accessibleDescription(), QStringLiteral("MIDI event received"));
        // The light goes out by itself, and its description has to follow without another call.
        QTRY_COMPARE(window.midi_led->accessibleDescription(), QStringLiteral("Idle"));
    }

    void editor_names_every_control()
    {
        MappingEditorDialog editor(nullptr, fader(), {QStringLiteral("nanoKONTROL2")});
        // A hidden help panel would be skipped by the walk, so its buttons would go unchecked.
        editor.set_guidance_visible(true);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(unnamed(&editor), QStringList());
        // A drop-down's name joins its label and its current choice.
        QCOMPARE(editor.device_input->accessibleName(), QStringLiteral("Device: nanoKONTROL2"));
        QCOMPARE(editor.type_input->accessibleName(), QStringLiteral("Trigger Type: CC"));
        QCOMPARE(editor.trigger_input->accessibleName(), QStringLiteral("MIDI Trigger"));
        QCOMPARE(editor.script_input->accessibleName(), QStringLiteral("AppleScript"));
        QStringList copies;
        for (QPushButton *button : editor.help_panel->findChildren<QPushButton *>())
            copies << button->accessibleName();
        QVERIFY(copies.contains(QStringLiteral("Copy Spotify: Play/Pause")));
        // Counts exact matches: a bare "Copy" would not tell one example's button from another's.
        QCOMPARE(copies.count(QStringLiteral("Copy")), 0);
    }

    void about_names_every_control()
    {
        AboutDialog about(nullptr, QString());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(unnamed(&about), QStringList());
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
