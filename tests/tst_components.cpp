#include "ui/dropdown_button.h"
#include "ui/styles.h"
#include "ui/theme.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

class TestComponents : public QObject {
    Q_OBJECT

private slots:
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
};

namespace {

QStringList menu_texts(DropdownButton &button)
{
    QStringList texts;
    for (QAction *action : button.menu()->actions())
        texts.append(action->text());
    return texts;
}

QAction *menu_action(DropdownButton &button, const QString &text)
{
    for (QAction *action : button.menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QColor centre_colour(QWidget &widget)
{
    return widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2);
}

} // namespace

void TestComponents::cleanup()
{
    qApp->setStyleSheet(QString());
    active_theme.reinit(true);
}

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

    button.addItems({"Pad A"});
    QCOMPARE(button.items(), QStringList({"None", "Pad A", "Pad B", "Pad A"}));
    QCOMPARE(button.menu()->actions().size(), 4);
    QCOMPARE(spy.count(), 0);
}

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
    QSignalSpy spy(&button, &DropdownButton::currentTextChanged);

    button.setCurrentText(next);
    QCOMPARE(button.currentText(), next);
    QCOMPARE(button.text(), next);
    QCOMPARE(spy.count(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(spy.at(0).at(0).toString(), next);
}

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

    button.setCurrentText("None");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("None"));
}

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

void TestComponents::dropdown_class_name_is_selectable()
{
    DropdownButton button;
    QCOMPARE(QString::fromLatin1(button.metaObject()->className()), QStringLiteral("DropdownButton"));
    QVERIFY(button.inherits("QPushButton"));
}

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
    QWidget window;
    window.resize(200, 100);
    auto *button = new DropdownButton(&window);
    button->setGeometry(40, 40, 120, 36);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(&window, QPoint(5, 5));
    QCOMPARE(centre_colour(*button), plain);
    QTest::mouseMove(button, QPoint(60, 18));
    QTRY_VERIFY(button->underMouse());
    QCOMPARE(centre_colour(*button), hovered);
    QCOMPARE(button->grab().toImage().pixelColor(button->width() / 2, 0), hovered_border);
}

QTEST_MAIN(TestComponents)
#include "tst_components.moc"
