/*
 * Builds themes, style sheets, widgets and fonts and checks what they come out as: colours, rule
 * order, contrast, tooltips and text sizes. Colours come from a Theme passed in or from
 * active_theme, one object the tests share and cleanup() returns to dark. rule() and
 * property_value() read single declarations out of sheet text. contrast_table_data() uses them to
 * collect pairs of text and background from the sheet and from widgets, and contrast_table() then
 * measures each pair. Tests that look at widgets under the global sheet set it on qApp first and
 * clear it when they are done.
 */
#include "ui/about_dialog.h"
#include "ui/editor_dialog.h"
#include "ui/help_panel.h"
#include "ui/contrast.h"
#include "ui/elided_label.h"
#include "ui/main_window.h"
#include "ui/mapping_card.h"
#include "ui/monitor_event_card.h"
#include "ui/profile_banner.h"
#include "ui/script_failure_card.h"
#include "ui/styles.h"
#include "ui/theme.h"
#include "ui/theme_notifier.h"
#include "ui/typography.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <QtTest>

class TestStyles : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and every data row, also when one fails half
    // way, so a test that stopped in the light appearance does not pass it on.
    // sheet_follows_active_theme_in_place() relies on starting in dark.
    void cleanup() { active_theme.reinit(true); }

    void theme_sets_data();
    void theme_sets();
    void reinit_overwrites_every_role();
    void sheet_follows_active_theme_in_place();
    void sheet_has_every_rule_in_order();
    void sheet_values_data();
    void sheet_values();
    void sheet_is_a_snapshot();
    void contrast_ratio_data();
    void contrast_ratio();
    void readable_keeps_the_hue_data();
    void readable_keeps_the_hue();
    void contrast_table_data();
    void contrast_table();
    void tooltips_take_the_tooltip_rule_data();
    void tooltips_take_the_tooltip_rule();
    void no_text_below_11px();
    void open_windows_use_five_type_sizes();
    void live_switch_recolours_what_is_open();
    void font_sizes_in_pixels();
    void font_lists_end_in_fallbacks();
};

namespace {

// The order must match the lists in theme_sets_data(), which are compared position by position. A
// role added to Theme is not checked until it is added here and in both lists.
QStringList roles_of(const Theme &t)
{
    return {t.CLR_BG, t.CLR_SURFACE, t.CLR_SURFACE_HOVER, t.CLR_ACCENT, t.CLR_ACCENT_HOVER,
            t.CLR_ACCENT_DIM, t.CLR_TEXT, t.CLR_MUTED, t.CLR_DANGER, t.CLR_SUCCESS,
            t.CLR_WARNING, t.CLR_WARNING_DIM, t.CLR_BORDER};
}

// The colour an icon is drawn in: that of its fully opaque pixels.
QString drawn_colour(const QIcon &icon)
{
    // A fixed scale of 1.0 gives the same 18 x 18 pixels on any screen, and ARGB32 holds colours
    // not multiplied by their alpha. Pixels at smoothed edges are partly transparent and are
    // passed over below.
    const QImage image = icon.pixmap(QSize(18, 18), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                return QColor(image.pixel(x, y)).name();
        }
    }
    return QStringLiteral("transparent");
}

// The value of `property` in a declaration list, such as a rule's or an inline style's.
QString property_value(const QString &declarations, const QString &property)
{
    // The property has to follow the start, a semicolon, a brace or a blank. In "background-color:
    // #1A1D27; color: white" a search for "color" therefore skips the tail of "background-color",
    // where a hyphen precedes it, and yields "white".
    const QRegularExpression re(QStringLiteral("(?:^|[;{\\s])") + QRegularExpression::escape(property)
                                + QStringLiteral("\\s*:\\s*([^;}]+)"));
    const auto match = re.match(declarations);
    // An absent property gives an empty string, which contrast_table() reports as a colour that
    // was not found.
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QColor colour_of(const QString &value)
{
    return value == QLatin1String("white") ? QColor(Qt::white) : QColor(value);
}

// Declarations of the first rule whose selector is exactly `selector`.
QString rule(const QString &sheet, const QString &selector)
{
    // The selector must begin its line and be followed directly by the brace, so
    // "QPushButton#PrimaryButton" does not pick up its ":hover" rule. A grouped rule is found only
    // by its whole selector list, commas included.
    const QRegularExpression re(QStringLiteral("(?:^|\\n)\\s*") + QRegularExpression::escape(selector)
                                + QStringLiteral("\\s*\\{([^}]*)\\}"));
    const auto match = re.match(sheet);
    // simplified() turns line breaks and indentation into single blanks, which is why the expected
    // declarations in sheet_values_data() can stand on one line.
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
    // Each role differs between the two appearances, so one that reinit() left out would keep its
    // old colour and fail. Going back to dark proves the other direction.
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
    // Without an argument the sheet follows active_theme as it is at the moment of the call, and
    // must equal the one made from an explicit light Theme.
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
    // Guards the list above rather than the sheet: a comma forgotten between two literals would
    // join them into one selector without any message from the compiler.
    QCOMPARE(selectors.size(), 58);
    // Readable tooltips, a visible check box and a code font for the script come last.
    // Then the rings around the control that has the keyboard.
    const QStringList additions = {"QToolTip", "QCheckBox::indicator", "QCheckBox::indicator:checked",
                                   "QTextEdit#ScriptInput", "QPushButton:focus, DropdownButton:focus",
                                   "QPushButton#PrimaryButton:focus", "#SidebarButton:focus",
                                   "#SidebarButton[active=\"true\"]:focus", "#HelpCopyBtn:focus",
                                   "QLineEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus",
                                   "QCheckBox::indicator:focus", "#MappingCard[current=\"true\"]",
                                   "QListWidget#MonitorList:focus",
                                   // A script's failure in the Live Monitor.
                                   "#MonitorBadge[badgeType=\"Danger\"]", "#MonitorErrorText"};

    // Whatever stands between one closing brace and the next opening one counts as a selector, so
    // a comment written between rules in the sheet would be taken as part of the selector after
    // it.
    const QRegularExpression rule_re(QStringLiteral("([^{}]+)\\{[^}]*\\}"));
    QStringList found;
    for (auto it = rule_re.globalMatch(sheet); it.hasNext();)
        found.append(it.next().captured(1).simplified());
    // Order is compared as well as presence, because between rules of equal specificity Qt lets
    // the later one win. A new rule has to be entered at its place in the lists.
    QCOMPARE(found, selectors + additions);
    // A placeholder that was not replaced by a colour would still be standing in the text.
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
    // The fill is the same in both appearances, 239, 68, 68 being #EF4444, while the border
    // follows the danger role: #EF4444 here and #FF3B30 in the light row.
    QTest::newRow("dark delete hover") << true << "QPushButton#IconBtnDanger:hover"
                                       << "background-color: rgba(239, 68, 68, 0.15); border: 1px solid #EF4444;";
    QTest::newRow("light delete hover") << false << "QPushButton#IconBtnDanger:hover"
                                        << "background-color: rgba(239, 68, 68, 0.15); border: 1px solid #FF3B30;";
    // Not the plain accent #007AFF, on which white reaches only about 4.0:1; on the darker #0072EC
    // it reaches about 4.5:1.
    QTest::newRow("light active sidebar") << false << "#SidebarButton[active=\"true\"]"
                                          << "background-color: #0072EC; color: white;";
    QTest::newRow("light dropdown hover") << false << "QPushButton:hover, DropdownButton:hover"
                                          << "background-color: #E5E5EA; border: 1px solid #007AFF;";
    // Built with ui_font_families() because the desktop's own font differs from machine to
    // machine; the row proves that the list gets into the sheet, not what it holds.
    QTest::newRow("dark fonts") << true << "QWidget"
                                << "color: #E0E2F0; font-family: " + ui_font_families() + ";";
    QTest::newRow("light code font") << false << "#HelpCmdCode"
                                     << "color: " + readable_on("#8E8E93", "#FFFFFF") + "; font-size: 11px; font-family: " + code_font_families()
            + "; border: none; background: transparent;";
    // A darker green than the success role #22C55E, which is too light to carry white text.
    QTest::newRow("dark success badge") << true << "#MonitorBadge[badgeType=\"Success\"]"
                                        << "background-color: #188841;";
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
    // The sheet is plain text with the colours already filled in. Changing the Theme afterwards
    // does not reach it, so after a switch a new sheet has to be made and set.
    theme.reinit(false);
    QVERIFY(sheet.contains(QStringLiteral("#1A1D27")));
    QVERIFY(!sheet.contains(QStringLiteral("#F2F2F7")));
}

void TestStyles::contrast_ratio_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("ratio");
    // The highest ratio there is: (1.0 + 0.05) / (0.0 + 0.05) = 21, from the relative luminance of
    // white and of black.
    QTest::newRow("black on white") << "#000000" << "#FFFFFF" << 21.0;
    QTest::newRow("same colour") << "#6C63FF" << "#6C63FF" << 1.0;
    QTest::newRow("order does not matter") << "#FFFFFF" << "#000000" << 21.0;
    // Grey 119 of 255 has a luminance of about 0.184, so 1.05 / 0.234 gives 4.48, just below the
    // 4.5 that AA asks of normal text.
    QTest::newRow("grey 777 just misses AA") << "#777777" << "#FFFFFF" << 4.48;
    QTest::newRow("light orange on white") << "#FF9500" << "#FFFFFF" << 2.2;
}

void TestStyles::contrast_ratio()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, ratio);
    // The leading :: is needed: inside this class the plain name means the test slot, which hides
    // the free function. The tolerance covers the two decimals of the expected figures.
    QVERIFY2(qAbs(::contrast_ratio(QColor(a), QColor(b)) - ratio) < 0.01,
             qPrintable(QString::number(::contrast_ratio(QColor(a), QColor(b)))));
}

void TestStyles::readable_keeps_the_hue_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("against");
    // The direction the lightness must move in. It is not looked at for a colour that is readable
    // already, as in the last row.
    QTest::addColumn<bool>("darker");
    QTest::newRow("orange on white darkens") << "#FF9500" << "#FFFFFF" << true;
    QTest::newRow("light accent under white darkens") << "#007AFF" << "#FFFFFF" << true;
    QTest::newRow("accent on its dim chip lightens") << "#6C63FF" << "#3D3880" << false;
    QTest::newRow("grey on white darkens") << "#8E8E93" << "#FFFFFF" << true;
    QTest::newRow("already readable stays") << "#E0E2F0" << "#0F1117" << false;
}

void TestStyles::readable_keeps_the_hue()
{
    QFETCH(QString, colour);
    QFETCH(QString, against);
    QFETCH(bool, darker);
    const QColor before(colour);
    const QColor after(readable_on(colour, against));
    QVERIFY(::contrast_ratio(after, QColor(against)) >= READABLE_CONTRAST);
    // A colour that already reaches the limit must come back untouched, so the checks on direction
    // and hue below do not apply to it.
    if (::contrast_ratio(before, QColor(against)) >= READABLE_CONTRAST) {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(after.lightness() < before.lightness(), darker);
    // hslHue() is -1 for a pure grey, which has no hue to keep. Otherwise two degrees are allowed,
    // since rounding to 8-bit channels shifts the hue slightly.
    if (before.hslHue() >= 0)
        QVERIFY2(qAbs(after.hslHue() - before.hslHue()) <= 2, qPrintable(after.name()));
    // Only as far as needed.
    QVERIFY(::contrast_ratio(after, QColor(against)) < READABLE_CONTRAST + 0.2);
}

// Every place where text sits on a colour of ours, in both appearances, with the ratio it
// reaches; the table is printed so the figures can be read in the test log.
void TestStyles::contrast_table_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("needed");

    for (const bool dark : {false, true}) {
        const Theme theme(dark);
        // The cards and the window built below are not handed `theme`, so active_theme has to be
        // in the same appearance as the sheet or the table would mix the two.
        active_theme.reinit(dark);
        const QString sheet = get_global_style(theme);
        const char *const theme_name = dark ? "dark" : "light";
        // The appearance goes in front of the row's name because both passes of the loop add the
        // same places.
        const auto add = [&](const QString &what, const QString &text, const QString &background, double needed) {
            QTest::addRow("%s %s", theme_name, qPrintable(what)) << text << background << needed;
        };
        for (const char *selector : {"#SidebarButton[active=\"true\"]", "QPushButton#PrimaryButton",
                                     "QMenu::item:selected", "#HelpCopyBtn:hover"}) {
            const QString rule_text = rule(sheet, selector);
            add(selector, property_value(rule_text, "color"), property_value(rule_text, "background-color"),
                READABLE_CONTRAST);
        }
        // White is written here by hand and only the background is read from the hover rule, so a
        // text colour put into that rule would not be noticed by this row.
        add("QPushButton#PrimaryButton:hover", "white",
            property_value(rule(sheet, "QPushButton#PrimaryButton:hover"), "background-color"), READABLE_CONTRAST);
        for (const char *badge : {"Success", "Muted", "Accent", "Danger"}) {
            const QString selector = QStringLiteral("#MonitorBadge[badgeType=\"%1\"]").arg(badge);
            // The text colour comes from the rule shared by all badges and the background from the
            // one for this type. A type given its own text colour would need to be read from its
            // own rule.
            add(selector, property_value(rule(sheet, "#MonitorBadge"), "color"),
                property_value(rule(sheet, selector), "background-color"), READABLE_CONTRAST);
        }
        // Text in muted and accent colours, on what each is drawn on.
        const std::pair<const char *, const QString *> texts_on[] = {
            {"#SidebarButton", &theme.CLR_SURFACE}, {"#MonitorMutedText", &theme.CLR_SURFACE},
            {"#SectionTitle", &theme.CLR_BG},       {"#StatusLabel", &theme.CLR_BG},
            {"#MutedNote", &theme.CLR_BG},          {"#HelpCategory", &theme.CLR_BG},
            {"#HelpDesc", &theme.CLR_BG},           {"#HelpCodeLabel", &theme.CLR_BG},
            {"#HelpCmdCode", &theme.CLR_BG},        {"#HelpTip", &theme.CLR_BG},
            {"#HelpCopyBtn", &theme.CLR_SURFACE},   {"#MonitorErrorText", &theme.CLR_SURFACE}};
        // The sheet does not say what a text is drawn on, so the background is paired with it by
        // hand above. Whoever moves such a widget onto another surface must change the pair too.
        for (const auto &[selector, background] : texts_on)
            add(selector, property_value(rule(sheet, selector), "color"), *background, READABLE_CONTRAST);
        // The focus ring: 2px, clear of the window, the cards and the accent fill.
        add("focus ring on the window", focus_ring(theme), theme.CLR_BG, OUTLINE_CONTRAST);
        add("focus ring on a card", focus_ring(theme), theme.CLR_SURFACE, OUTLINE_CONTRAST);
        // A border reads like "2px solid #RRGGBB", and section(' ', 2) takes everything from the
        // third word on, which is the colour. The check below makes sure of that shape first.
        const QString primary_ring = property_value(rule(sheet, "QPushButton#PrimaryButton:focus"), "border");
        QVERIFY(primary_ring.startsWith(QStringLiteral("2px solid ")));
        add("focus ring on a primary button", primary_ring.section(' ', 2),
            property_value(rule(sheet, "QPushButton#PrimaryButton"), "background-color"), OUTLINE_CONTRAST);
        add("focus ring on the window, from the sheet",
            property_value(rule(sheet, "QPushButton:focus, DropdownButton:focus"), "border").section(' ', 2),
            theme.CLR_BG, OUTLINE_CONTRAST);

        // Given a device and a channel so that both labels have something to show. Their colours
        // are read from the labels' own styles, not from the global sheet.
        const MappingCard device_card(Json{{"device", "Pad"}, {"channel", 3}});
        add("card device line", property_value(device_card.device_label->styleSheet(), "color"), theme.CLR_SURFACE,
            READABLE_CONTRAST);
        add("card channel", property_value(device_card.channel_label->styleSheet(), "color"), theme.CLR_SURFACE,
            READABLE_CONTRAST);
        // An icon has no declaration to read, so its colour is taken from the pixels drawn. As a
        // shape and not text it is held to the outline limit.
        add("card delete icon", drawn_colour(device_card.delete_btn->icon()), theme.CLR_SURFACE, OUTLINE_CONTRAST);

        for (const bool ok : {true, false}) {
            MappingCard ran(Json{{"name", "Play"}});
            ran.set_last_run(LastRun{ok, QStringLiteral("error")});
            add(ok ? QStringLiteral("card last run OK") : QStringLiteral("card last run failed"),
                property_value(ran.last_run_label->styleSheet(), "color"), theme.CLR_SURFACE, OUTLINE_CONTRAST);
        }

        add("unchecked check box edge", property_value(rule(sheet, "QCheckBox::indicator"), "border").section(' ', 2),
            theme.CLR_BG, OUTLINE_CONTRAST);

        for (const char *type : {"NOTE ON", "NOTE OFF", "CC", "PROGRAM CHANGE"}) {
            // Text and background of the chip both come from its own style, so each type is
            // measured on a card of its own.
            const MappingCard card(Json{{"type", type}, {"trigger", 36}});
            const QString style = card.chip_label->styleSheet();
            add(QStringLiteral("%1 chip").arg(type), property_value(style, "color"),
                property_value(style, "background-color"), READABLE_CONTRAST);
        }

        MainWindow window;
        // "ready" stands here twice because the header is measured both with a device named and
        // with none. Each row is named after the text the header then shows.
        const std::pair<const char *, QStringList> statuses[] = {
            {"failed", {}}, {"retrying", {}}, {"ready", {QStringLiteral("Pad")}}, {"ready", {}}};
        for (const auto &[status, names] : statuses) {
            window.update_midi_status(QString::fromLatin1(status), names);
            add(QStringLiteral("header \"%1\"").arg(window.status_label->text()),
                property_value(window.status_label->styleSheet(), "color"), theme.CLR_BG, READABLE_CONTRAST);
        }
    }
    // cleanup() runs only after a row has been tested, not after this function, so the appearance
    // is put back here before the first row starts.
    active_theme.reinit(true);
}

void TestStyles::contrast_table()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(double, needed);
    // Has to come before the ratio: an empty name makes an invalid QColor, which counts as black
    // and would pass easily on a light background.
    QVERIFY2(!text.isEmpty() && !background.isEmpty(), "colour not found");
    const double ratio = ::contrast_ratio(colour_of(text), colour_of(background));
    qInfo("%-48s %-8s on %-8s %5.2f:1", QTest::currentDataTag(), qPrintable(text), qPrintable(background), ratio);
    QVERIFY2(ratio >= needed, qPrintable(QString::number(ratio)));
}

void TestStyles::tooltips_take_the_tooltip_rule_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestStyles::tooltips_take_the_tooltip_rule()
{
    QFETCH(bool, dark);
    active_theme.reinit(dark);
    // Set on the application and not on a window, because a tooltip is a top-level widget of its
    // own that no window's sheet would reach.
    qApp->setStyleSheet(get_global_style(active_theme));

    MainWindow window;
    window.update_midi_status(QStringLiteral("ready"), {QStringLiteral("Pad")});
    const MappingCard card(Json{{"name", "Play"}, {"device", "Pad"}}, false);
    window.show();
    // Qt styles a tooltip in the context of the widget it belongs to, so a colour in that widget's
    // own style can win over the QToolTip rule. Hence widgets that carry such a style.
    const QList<QWidget *> owners = {window.status_label, card.device_label, card.warning_label, card.edit_btn,
                                     card.lock_btn};
    for (QWidget *owner : owners) {
        // A widget without a style of its own would pass whatever happened and prove nothing.
        QVERIFY(!owner->styleSheet().isEmpty());
        QToolTip::showText(QPoint(10, 10), QStringLiteral("A tip"), owner);
        QWidget *tip = nullptr;
        // Qt does not make the tooltip's class public, so the tip is looked up among the top-level
        // widgets by the object name Qt gives it.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("qtooltip_label"))
                tip = widget;
        }
        QVERIFY(tip);
        // Colours from a style sheet arrive in the palette only when the widget is polished; read
        // earlier, the palette could still hold the defaults.
        tip->ensurePolished();
        QCOMPARE(tip->palette().color(tip->backgroundRole()), QColor(active_theme.CLR_SURFACE));
        QCOMPARE(tip->palette().color(tip->foregroundRole()), QColor(active_theme.CLR_TEXT));
        QVERIFY(::contrast_ratio(QColor(active_theme.CLR_SURFACE), QColor(active_theme.CLR_TEXT)) >= READABLE_CONTRAST);
        QToolTip::hideText();
    }
    qApp->setStyleSheet(QString());
}

void TestStyles::live_switch_recolours_what_is_open()
{
    active_theme.reinit(true);
    // Everything is built in dark before the switch, since widgets made afterwards would be light
    // from the start and prove nothing about recolouring.
    MainWindow window;
    window.profile_banner->show_load_error(QStringLiteral("bad JSON"), QString(), QStringLiteral("disk full"));
    window.set_unsaved(true);
    AboutDialog about(&window, QString());
    QLabel *version = nullptr;
    // The dialog is searched for the label by its text, so this string has to change together with
    // the version shown there.
    for (QLabel *label : about.findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("Version 1.1"))
            version = label;
    }
    QVERIFY(version);

    active_theme.reinit(false);
    // Sent after the colours have changed: whoever listens reads active_theme on this signal and
    // would otherwise paint the dark colours once more.
    emit ThemeNotifier::instance()->theme_changed();
    const Theme light(false);
    QVERIFY(window.profile_banner->styleSheet().contains(light.CLR_SURFACE));
    QVERIFY(window.profile_banner->message->styleSheet().contains(light.CLR_TEXT));
    const QString unsaved = property_value(window.unsaved_label->styleSheet(), "color");
    QVERIFY2(::contrast_ratio(colour_of(unsaved), QColor(light.CLR_BG)) >= READABLE_CONTRAST, qPrintable(unsaved));
    const QString version_colour = property_value(version->styleSheet(), "color");
    // The plain muted grey #8E8E93 reaches only about 3.3:1 on white, so the label must carry the
    // colour readable_on() derives from it.
    QCOMPARE(version_colour, readable_on(light.CLR_MUTED, light.CLR_BG));
    QVERIFY(::contrast_ratio(colour_of(version_colour), QColor(light.CLR_BG)) >= READABLE_CONTRAST);
    active_theme.reinit(true);
}

void TestStyles::no_text_below_11px()
{
    // Finds sizes written exactly as "font-size: 11px". Those set in a widget's own style are
    // covered by open_windows_use_five_type_sizes().
    const QRegularExpression size_re(QStringLiteral("font-size: (\\d+)px"));
    for (const bool dark : {true, false}) {
        const QString sheet = get_global_style(Theme(dark));
        for (auto it = size_re.globalMatch(sheet); it.hasNext();) {
            const int size = it.next().captured(1).toInt();
            QVERIFY2(size >= 11, qPrintable(QString::number(size)));
        }
    }
}

// Sizes set by the global sheet and by each widget's own style together: every text of the
// main window, a card in each state, the editor with its guidance and About.
void TestStyles::open_windows_use_five_type_sizes()
{
    // Font and sheet are set before any widget is made, so that texts without a size of their own
    // start from the application font.
    QApplication::setFont(application_font());
    qApp->setStyleSheet(get_global_style(active_theme));
    MainWindow window;
    window.update_midi_status(QStringLiteral("ready"), {QStringLiteral("Pad")});
    window.show();
    // Filled with as many settings as possible, so that the optional parts of a card are there to
    // be measured as well.
    MappingCard card(Json{{"name", "Mute"}, {"type", "CC"}, {"trigger", 7}, {"channel", 2}, {"device", "Pad"},
                          {"feedback", true}, {"relative", "twos_complement"}, {"script", "beep"}},
                     false);
    card.set_last_run(LastRun{false, QStringLiteral("boom")});
    MappingEditorDialog editor(nullptr, std::nullopt, {QStringLiteral("Pad")});
    AboutDialog about(&window, QString());
    QPushButton *copy = editor.help_panel->findChild<QPushButton *>(QStringLiteral("HelpCopyBtn"));
    QVERIFY(copy);
    // Makes the callback and runs it at once, so the button is measured in the state it has after
    // copying.
    HelpPanel::_make_copy_callback(QStringLiteral("beep"), copy)();
    MonitorEventCard event(0xB1, 7, 64, QStringLiteral("12:00:00.000"), QStringLiteral("Pad"));
    event.set_fired({QStringLiteral("Mute")});
    ScriptFailureCard failure(QStringLiteral("12:00:00.000"), QStringLiteral("Mute"), QStringLiteral("boom"));

    QMap<int, QStringList> sizes;
    for (QWidget *top : QList<QWidget *>{&window, &card, &editor, &about, &event, &failure}) {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        // findChildren() goes through all levels but leaves out the widget it is called on.
        widgets.prepend(top);
        for (QWidget *widget : widgets) {
            // Most of these widgets are not shown, and an unshown one has not yet taken its font
            // from the sheets; without this its size would be the default.
            widget->ensurePolished();
            const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                                 + widget->objectName();
            // QFontInfo gives the size in pixels even where a font was set in points. The names
            // are kept only for the failure message.
            sizes[QFontInfo(widget->font()).pixelSize()].append(name);
        }
    }
    // Cleared before the checks, because a failing one leaves the function at once and the sheet
    // would stay set for later tests.
    qApp->setStyleSheet(QString());
    const QList<int> scale = {int(TypeSize::Small), int(TypeSize::Body), int(TypeSize::Emphasis),
                              int(TypeSize::Heading), int(TypeSize::Title)};
    // Fails on a size outside the scale; a size of the scale that no widget uses is not an error.
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        QVERIFY2(scale.contains(it.key()),
                 qPrintable(QStringLiteral("%1 px: %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")))));
}

void TestStyles::font_sizes_in_pixels()
{
    const QFont font = application_font();
#ifdef Q_OS_MACOS
    QCOMPARE(font.family(), QStringLiteral(".AppleSystemUIFont"));
    // macOS counts 72 points to the inch, so a point is a pixel there and this is the same size as
    // the 13 pixels asked for elsewhere.
    QCOMPARE(font.pointSize(), 13);
#else
    // The desktop's own UI font, at the size the look was drawn for.
    QCOMPARE(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QCOMPARE(font.pixelSize(), 13);
#endif
}

void TestStyles::font_lists_end_in_fallbacks()
{
    const QString ui = ui_font_families();
    const QString family = application_font().family();
    // The family stands in quotes because font names may contain blanks.
    QVERIFY(ui.startsWith(QLatin1Char('"') + family + QLatin1Char('"')));
    QVERIFY(ui.endsWith(QStringLiteral("\"Noto Color Emoji\"")));
    // A family Qt can draw stands before the emoji font, or it would draw digits and blanks too.
    QVERIFY(ui.split(QStringLiteral(", ")).size() >= 3 || QFontInfo(QFont(family)).exactMatch());
    const QString code = code_font_families();
    QVERIFY(code.startsWith(QStringLiteral("Menlo, Monaco, \"Courier New\"")));
    // The generic family comes last, so a machine with none of the named fonts still shows code in
    // a fixed width.
    QVERIFY(code.endsWith(QStringLiteral("monospace")));
}

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
