/*
 * Checks qt_to_applescript_key, which turns a Qt key value into an optional number. One
 * data-driven test compares the listed keys with their expected codes, another expects an empty
 * optional for a set of other keys, and the last walks the letters and digits to show that no two
 * share a code. Qt Test pairs a test with the _data function of the same name and runs it once per
 * row.
 */
#include "utils/keyboard.h"

#include <QtTest>

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void mapped_keys_data();
    void mapped_keys();
    void keys_without_code_data();
    void keys_without_code();
    void every_letter_and_digit_has_a_distinct_code();
};

void TestKeyboard::mapped_keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    const QList<QPair<int, int>> table{
        {Qt::Key_Space, 49},     {Qt::Key_Return, 36},   {Qt::Key_Enter, 36},
        {Qt::Key_Tab, 48},       {Qt::Key_Escape, 53},   {Qt::Key_Left, 123},
        {Qt::Key_Right, 124},    {Qt::Key_Up, 126},      {Qt::Key_Down, 125},
        {Qt::Key_Backspace, 51}, {Qt::Key_Delete, 117},  {Qt::Key_Home, 115},
        {Qt::Key_End, 119},      {Qt::Key_PageUp, 116},  {Qt::Key_PageDown, 121},
        {Qt::Key_A, 0},  {Qt::Key_S, 1},  {Qt::Key_D, 2},  {Qt::Key_F, 3},
        {Qt::Key_H, 4},  {Qt::Key_G, 5},  {Qt::Key_Z, 6},  {Qt::Key_X, 7},
        {Qt::Key_C, 8},  {Qt::Key_V, 9},  {Qt::Key_B, 11}, {Qt::Key_Q, 12},
        {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15}, {Qt::Key_Y, 16},
        {Qt::Key_T, 17}, {Qt::Key_1, 18}, {Qt::Key_2, 19}, {Qt::Key_3, 20},
        {Qt::Key_4, 21}, {Qt::Key_6, 22}, {Qt::Key_5, 23}, {Qt::Key_Equal, 24},
        {Qt::Key_9, 25}, {Qt::Key_7, 26}, {Qt::Key_Minus, 27}, {Qt::Key_8, 28},
        {Qt::Key_0, 29}, {Qt::Key_O, 31}, {Qt::Key_U, 32}, {Qt::Key_I, 34},
        {Qt::Key_P, 35}, {Qt::Key_L, 37}, {Qt::Key_J, 38}, {Qt::Key_K, 40},
        {Qt::Key_Semicolon, 41}, {Qt::Key_N, 45}, {Qt::Key_M, 46},
        {Qt::Key_Comma, 43}, {Qt::Key_Period, 47},
    };
    // Fifteen named keys and 41 letters, digits and punctuation marks make 56. A failed compare
    // returns before a row is added, so a changed table needs a changed count.
    QCOMPARE(table.size(), 56);
    for (const auto &[key, code] : table) {
        // The key's own text names the row: Return and Enter share code 36 but stay two rows.
        const QString name = QKeySequence(key).toString();
        QTest::newRow(qPrintable(name)) << key << code;
    }
}

void TestKeyboard::mapped_keys()
{
    QFETCH(int, key);
    QFETCH(int, code);
    // A has code 0, so the whole optional is compared; a bare number could not tell A from a
    // missing code.
    QCOMPARE(qt_to_applescript_key(key), std::optional<int>(code));
}

void TestKeyboard::keys_without_code_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("left bracket") << int(Qt::Key_BracketLeft);
    QTest::newRow("right bracket") << int(Qt::Key_BracketRight);
    QTest::newRow("quote") << int(Qt::Key_Apostrophe);
    QTest::newRow("backslash") << int(Qt::Key_Backslash);
    QTest::newRow("slash") << int(Qt::Key_Slash);
    QTest::newRow("grave accent") << int(Qt::Key_QuoteLeft);
    QTest::newRow("F1") << int(Qt::Key_F1);
    QTest::newRow("F12") << int(Qt::Key_F12);
    QTest::newRow("Control alone") << int(Qt::Key_Control);
    QTest::newRow("Shift alone") << int(Qt::Key_Shift);
    QTest::newRow("Alt alone") << int(Qt::Key_Alt);
    QTest::newRow("Meta alone") << int(Qt::Key_Meta);
    QTest::newRow("unknown") << int(Qt::Key_unknown);
    QTest::newRow("zero") << 0;
}

void TestKeyboard::keys_without_code()
{
    QFETCH(int, key);
    QCOMPARE(qt_to_applescript_key(key), std::nullopt);
}

void TestKeyboard::every_letter_and_digit_has_a_distinct_code()
{
    QSet<int> codes;
    // Qt's letter values run without gaps from 0x41 to 0x5A, so this visits 26 keys and QChar(key)
    // prints the letter on failure.
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        QVERIFY2(qt_to_applescript_key(key).has_value(), qPrintable(QChar(key)));
        // Reached with a value only: a failed QVERIFY2 above has already returned from the test.
        codes.insert(*qt_to_applescript_key(key));
    }
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key) {
        QVERIFY2(qt_to_applescript_key(key).has_value(), qPrintable(QChar(key)));
        codes.insert(*qt_to_applescript_key(key));
    }
    // The set drops duplicates, so 26 letters and 10 digits give 36; two keys sharing a code would
    // leave 35.
    QCOMPARE(codes.size(), 36);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
