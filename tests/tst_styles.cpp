#include "ui/styles.h"
#include "ui/theme.h"

#include <QRegularExpression>
#include <QtTest>

class TestStyles : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { active_theme.reinit(true); }

    void theme_sets_data();
    void theme_sets();
    void reinit_overwrites_every_role();
    void sheet_follows_active_theme_in_place();
    void sheet_has_every_rule_in_order();
    void sheet_values_data();
    void sheet_values();
    void sheet_is_a_snapshot();
};

namespace {

QStringList roles_of(const Theme &t)
{
    return {t.CLR_BG, t.CLR_SURFACE, t.CLR_SURFACE_HOVER, t.CLR_ACCENT, t.CLR_ACCENT_HOVER,
            t.CLR_ACCENT_DIM, t.CLR_TEXT, t.CLR_MUTED, t.CLR_DANGER, t.CLR_SUCCESS,
            t.CLR_WARNING, t.CLR_WARNING_DIM, t.CLR_BORDER};
}

// Declarations of the first rule whose selector is exactly `selector`.
QString rule(const QString &sheet, const QString &selector)
{
    const QRegularExpression re(QStringLiteral("(?:^|\\n)\\s*") + QRegularExpression::escape(selector)
                                + QStringLiteral("\\s*\\{([^}]*)\\}"));
    const auto match = re.match(sheet);
    return match.hasMatch() ? match.captured(1).simplified() : QString();
}

} // namespace

void TestStyles::theme_sets_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("roles");
    QTest::newRow("dark") << true
                          << QStringList{"#0F1117", "#1A1D27", "#252936", "#6C63FF", "#5A52E5",
                                         "#3D3880", "#E0E2F0", "#94A3B8", "#EF4444", "#22C55E",
                                         "#F59E0B", "#2E2410", "#2E3250"};
    QTest::newRow("light") << false
                           << QStringList{"#FFFFFF", "#F2F2F7", "#E5E5EA", "#007AFF", "#0051FF",
                                          "#E5F1FF", "#000000", "#8E8E93", "#FF3B30", "#34C759",
                                          "#FF9500", "#FFF3D4", "#D1D1D6"};
}

void TestStyles::theme_sets()
{
    QFETCH(bool, dark);
    QFETCH(QStringList, roles);
    const Theme theme(dark);
    QCOMPARE(theme.is_dark, dark);
    QCOMPARE(roles_of(theme), roles);
    for (const QString &colour : roles)
        QVERIFY(QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$")).match(colour).hasMatch());
}

void TestStyles::reinit_overwrites_every_role()
{
    Theme theme(true);
    theme.reinit(false);
    QCOMPARE(theme.is_dark, false);
    QCOMPARE(roles_of(theme), roles_of(Theme(false)));
    theme.reinit(true);
    QCOMPARE(roles_of(theme), roles_of(Theme(true)));
}

void TestStyles::sheet_follows_active_theme_in_place()
{
    Theme *const before = &active_theme;
    QVERIFY(active_theme.is_dark);
    QVERIFY(get_global_style().contains(QStringLiteral("#0F1117")));

    active_theme.reinit(false);
    QCOMPARE(&active_theme, before);
    const QString sheet = get_global_style();
    QCOMPARE(sheet, get_global_style(Theme(false)));
    QVERIFY(!sheet.contains(QStringLiteral("#0F1117")));
    QCOMPARE(rule(sheet, "QMainWindow, QDialog"),
             QStringLiteral("background-color: #FFFFFF; color: #000000;"));
}

void TestStyles::sheet_has_every_rule_in_order()
{
    const QString sheet = get_global_style(Theme(true));
    const QStringList selectors = {
        "QMainWindow, QDialog", "QWidget", "QScrollBar:vertical", "QScrollBar::handle:vertical",
        "QScrollBar::handle:vertical:hover",
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical",
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical", "QScrollBar:horizontal",
        "QScrollBar::handle:horizontal", "QScrollBar::handle:horizontal:hover",
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal",
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal", "#Sidebar",
        "#SidebarButton", "#SidebarButton:hover", "#SidebarButton[active=\"true\"]",
        "QPushButton, DropdownButton", "QPushButton:hover, DropdownButton:hover",
        "QPushButton#PrimaryButton", "QPushButton#PrimaryButton:hover", "QPushButton#IconBtn",
        "QPushButton#IconBtn:hover", "QPushButton#IconBtnDanger", "QPushButton#IconBtnDanger:hover",
        "QMenu", "QMenu::item", "QMenu::item:selected", "QLineEdit, QTextEdit", "#MappingCard",
        "#MonitorEvent", "#MonitorMutedText", "#MonitorInfoText", "#MonitorBadge",
        "#MonitorBadge[badgeType=\"Success\"]", "#MonitorBadge[badgeType=\"Muted\"]",
        "#MonitorBadge[badgeType=\"Accent\"]", "QListWidget", "QListWidget::item",
        "QListWidget::item:selected", "#Header", "#HelpCodeBlock", "#SectionTitle", "#StatusLabel",
        "#MutedNote", "#DividerLine", "#TransparentScroll", "#HelpBulb", "#HelpTitle", "#HelpIntro",
        "#HelpCategory", "#HelpDesc", "#HelpKeyLabel", "#HelpCodeLabel", "#HelpCmdLabel",
        "#HelpCmdCode", "#HelpTip", "#HelpCopyBtn", "#HelpCopyBtn:hover"};
    QCOMPARE(selectors.size(), 58);

    const QRegularExpression rule_re(QStringLiteral("([^{}]+)\\{[^}]*\\}"));
    QStringList found;
    for (auto it = rule_re.globalMatch(sheet); it.hasNext();)
        found.append(it.next().captured(1).simplified());
    QCOMPARE(found, selectors);
    QVERIFY(!sheet.contains(QStringLiteral("{CLR_")));
}

void TestStyles::sheet_values_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("declarations");
    QTest::newRow("dark card") << true << "#MappingCard"
                               << "background-color: #1A1D27; border: 1px solid #2E3250; border-radius: 12px;";
    QTest::newRow("light card") << false << "#MappingCard"
                                << "background-color: #F2F2F7; border: 1px solid #D1D1D6; border-radius: 12px;";
    QTest::newRow("dark delete hover") << true << "QPushButton#IconBtnDanger:hover"
                                       << "background-color: rgba(239, 68, 68, 0.15); border: 1px solid #EF4444;";
    QTest::newRow("light delete hover") << false << "QPushButton#IconBtnDanger:hover"
                                        << "background-color: rgba(239, 68, 68, 0.15); border: 1px solid #FF3B30;";
    QTest::newRow("dark active sidebar") << true << "#SidebarButton[active=\"true\"]"
                                         << "background-color: #6C63FF; color: white;";
    QTest::newRow("light dropdown hover") << false << "QPushButton:hover, DropdownButton:hover"
                                          << "background-color: #E5E5EA; border: 1px solid #007AFF;";
    QTest::newRow("dark fonts") << true << "QWidget"
                                << "color: #E0E2F0; font-family: \".AppleSystemUIFont\";";
    QTest::newRow("light code font") << false << "#HelpCmdCode"
                                     << "color: #8E8E93; font-size: 10px; font-family: Menlo, Monaco, \"Courier New\"; "
                                        "border: none; background: transparent;";
    QTest::newRow("dark success badge") << true << "#MonitorBadge[badgeType=\"Success\"]"
                                        << "background-color: #22C55E;";
    QTest::newRow("light scrollbar") << false << "QScrollBar::handle:vertical"
                                     << "background: rgba(128, 128, 128, 0.4); border-radius: 4px; min-height: 30px;";
}

void TestStyles::sheet_values()
{
    QFETCH(bool, dark);
    QFETCH(QString, selector);
    QFETCH(QString, declarations);
    QCOMPARE(rule(get_global_style(Theme(dark)), selector), declarations);
}

void TestStyles::sheet_is_a_snapshot()
{
    Theme theme(true);
    const QString sheet = get_global_style(theme);
    theme.reinit(false);
    QVERIFY(sheet.contains(QStringLiteral("#1A1D27")));
    QVERIFY(!sheet.contains(QStringLiteral("#F2F2F7")));
}

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
