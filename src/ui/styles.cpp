/*
 * Builds a Qt style sheet for a given theme by filling named markers in one fixed template. Some
 * markers take a theme colour as it is; others take a colour first adjusted for contrast with what
 * it is drawn on, or a list of fonts. get_global_style works out both sets and substitutes them,
 * calling focus_ring for the keyboard outline. Nothing is cached, and the theme comes in as a
 * parameter, so the result depends on no active theme read here.
 */
#include "ui/styles.h"

#include "ui/contrast.h"
#include "ui/typography.h"

#include <utility>

// A complete declaration with its semicolon, ready to stand among others in a rule. The raw string
// keeps the quotes around family names that contain spaces.
const QString EMOJI_FONT_FAMILY = QStringLiteral(R"(font-family: "Apple Color Emoji", "Noto Color Emoji";)");

namespace {

// {ROLE} marks where a theme colour goes; everything else is fixed in both appearances.
// {FILL_ROLE} is that role darkened just enough for white text on it to stay readable, and
// {OUTLINE_MUTED} the muted colour made visible enough against the background for a box edge.
// {MUTED_ON_BG}, {MUTED_ON_SURFACE}, {ACCENT_ON_BG} and {DANGER_ON_SURFACE} are those text colours moved just far
// enough from what they are drawn on to read. Text sizes are the five of TypeSize.
// {FOCUS_RING} marks the control that has the keyboard, 2px wide and clear of both the window
// and the card colour; {FOCUS_ON_FILL} does the same on controls filled with the accent.
const char *const STYLE_TEMPLATE = R"QSS(
QMainWindow, QDialog { background-color: {CLR_BG}; color: {CLR_TEXT}; }
QWidget { color: {CLR_TEXT}; font-family: {UI_FONTS}; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; border: none; }
QScrollBar::handle:vertical { background: rgba(128, 128, 128, 0.4); border-radius: 4px; min-height: 30px; }
QScrollBar::handle:vertical:hover { background: rgba(128, 128, 128, 0.6); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 2px; border: none; }
QScrollBar::handle:horizontal { background: rgba(128, 128, 128, 0.4); border-radius: 4px; min-width: 30px; }
QScrollBar::handle:horizontal:hover { background: rgba(128, 128, 128, 0.6); }
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }
QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }
#Sidebar { background-color: {CLR_SURFACE}; border-right: 1px solid {CLR_BORDER}; }
#SidebarButton { background-color: transparent; border: none; border-radius: 8px; padding: 12px; text-align: left; font-weight: 500; color: {MUTED_ON_SURFACE}; }
#SidebarButton:hover { background-color: {CLR_SURFACE_HOVER}; }
#SidebarButton[active="true"] { background-color: {FILL_ACCENT}; color: white; }
QPushButton, DropdownButton { background-color: {CLR_SURFACE}; border: 1px solid {CLR_BORDER}; border-radius: 6px; padding: 8px 16px; font-weight: 500; color: {CLR_TEXT}; }
QPushButton:hover, DropdownButton:hover { background-color: {CLR_SURFACE_HOVER}; border: 1px solid {CLR_ACCENT}; }
QPushButton#PrimaryButton { background-color: {FILL_ACCENT}; border: none; color: white; }
QPushButton#PrimaryButton:hover { background-color: {FILL_ACCENT_HOVER}; }
QPushButton#IconBtn { background-color: transparent; border: 1px solid {CLR_BORDER}; border-radius: 6px; padding: 6px; font-size: 14px; color: {CLR_TEXT}; }
QPushButton#IconBtn:hover { background-color: {CLR_SURFACE_HOVER}; border: 1px solid {CLR_ACCENT}; }
QPushButton#IconBtnDanger { background-color: transparent; border: 1px solid {CLR_BORDER}; border-radius: 6px; padding: 6px; font-size: 14px; color: {CLR_TEXT}; }
QPushButton#IconBtnDanger:hover { background-color: rgba(239, 68, 68, 0.15); border: 1px solid {CLR_DANGER}; }
QMenu { background-color: {CLR_SURFACE}; border: 1px solid {CLR_BORDER}; border-radius: 8px; padding: 4px; }
QMenu::item { background-color: transparent; padding: 8px 32px 8px 12px; border-radius: 4px; margin: 2px; color: {CLR_TEXT}; }
QMenu::item:selected { background-color: {FILL_ACCENT}; color: white; }
QLineEdit, QTextEdit { background-color: {CLR_BG}; border: 1px solid {CLR_BORDER}; border-radius: 6px; padding: 10px; selection-background-color: {CLR_ACCENT}; color: {CLR_TEXT}; }
#MappingCard { background-color: {CLR_SURFACE}; border: 1px solid {CLR_BORDER}; border-radius: 12px; }
#MonitorEvent { background-color: {CLR_SURFACE}; border: 1px solid {CLR_BORDER}; border-radius: 8px; }
#MonitorMutedText { color: {MUTED_ON_SURFACE}; font-size: 11px; font-weight: 500; border: none; background: transparent; }
#MonitorInfoText { color: {CLR_TEXT}; font-size: 13px; font-weight: 600; border: none; background: transparent; }
#MonitorBadge { color: white; border-radius: 4px; padding: 3px 6px; font-size: 11px; font-weight: 800; border: none; }
#MonitorBadge[badgeType="Success"] { background-color: {FILL_SUCCESS}; }
#MonitorBadge[badgeType="Muted"] { background-color: {FILL_MUTED}; }
#MonitorBadge[badgeType="Accent"] { background-color: {FILL_ACCENT}; }
QListWidget { background-color: transparent; border: none; outline: none; }
QListWidget::item { background-color: transparent; border: none; margin-bottom: 4px; }
QListWidget::item:selected { background-color: transparent; }
#Header { background-color: {CLR_BG}; border-bottom: 1px solid {CLR_BORDER}; }
#HelpCodeBlock { background-color: {CLR_BG}; border: 1px solid {CLR_BORDER}; border-radius: 8px; }
#SectionTitle { font-size: 14px; font-weight: bold; color: {ACCENT_ON_BG}; }
#StatusLabel { color: {MUTED_ON_BG}; font-size: 11px; }
#MutedNote { color: {MUTED_ON_BG}; font-size: 11px; font-style: italic; }
#DividerLine { color: {CLR_BORDER}; }
#TransparentScroll { border: none; background: transparent; }
#HelpBulb { font-size: 18px; border: none; background: transparent; color: {CLR_TEXT}; }
#HelpTitle { font-size: 18px; font-weight: bold; border: none; background: transparent; color: {CLR_TEXT}; }
#HelpIntro { color: {CLR_TEXT}; font-size: 13px; border: none; background: transparent; }
#HelpCategory { color: {ACCENT_ON_BG}; font-weight: bold; font-size: 13px; border: none; background: transparent; margin-top: 8px; }
#HelpDesc { color: {MUTED_ON_BG}; font-size: 11px; border: none; background: transparent; }
#HelpKeyLabel { color: {CLR_TEXT}; font-size: 11px; border: none; background: transparent; }
#HelpCodeLabel { color: {MUTED_ON_BG}; font-size: 11px; font-family: {CODE_FONTS}; border: none; background: transparent; }
#HelpCmdLabel { color: {CLR_TEXT}; font-size: 11px; font-weight: 600; border: none; background: transparent; }
#HelpCmdCode { color: {MUTED_ON_BG}; font-size: 11px; font-family: {CODE_FONTS}; border: none; background: transparent; }
#HelpTip { color: {MUTED_ON_BG}; font-size: 11px; font-style: italic; border: none; background: transparent; }
#HelpCopyBtn { background-color: {CLR_SURFACE}; color: {MUTED_ON_SURFACE}; border: 1px solid {CLR_BORDER}; border-radius: 4px; font-size: 11px; font-weight: 600; padding: 0px 4px; }
#HelpCopyBtn:hover { background-color: {FILL_ACCENT}; color: white; }
QToolTip { background-color: {CLR_SURFACE}; color: {CLR_TEXT}; border: 1px solid {CLR_BORDER}; padding: 4px 6px; }
QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid {OUTLINE_MUTED}; border-radius: 3px; background-color: {CLR_BG}; }
QCheckBox::indicator:checked { background-color: {FILL_ACCENT}; border: 1px solid {FILL_ACCENT}; image: url(:/korvane/check.svg); }
QTextEdit#ScriptInput { font-family: {CODE_FONTS}; }
QPushButton:focus, DropdownButton:focus { border: 2px solid {FOCUS_RING}; padding: 7px 15px; }
QPushButton#PrimaryButton:focus { border: 2px solid {FOCUS_ON_FILL}; padding: 6px 14px; }
#SidebarButton:focus { border: 2px solid {FOCUS_RING}; padding: 10px; }
#SidebarButton[active="true"]:focus { border: 2px solid {FOCUS_ON_FILL}; }
#HelpCopyBtn:focus { border: 2px solid {FOCUS_RING}; padding: 0px 3px; }
QLineEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus { border: 2px solid {FOCUS_RING}; padding: 9px; }
QCheckBox::indicator:focus { border: 2px solid {FOCUS_RING}; width: 12px; height: 12px; }
#MappingCard[current="true"] { border: 2px solid {FOCUS_RING}; }
QListWidget#MonitorList:focus { border: 2px solid {FOCUS_RING}; border-radius: 8px; }
#MonitorBadge[badgeType="Danger"] { background-color: {FILL_DANGER}; }
#MonitorErrorText { color: {DANGER_ON_SURFACE}; font-size: 13px; font-weight: 600; border: none; background: transparent; }
)QSS";

} // namespace

// The calls are nested rather than made side by side: the inner one moves the accent clear of the
// window colour, and the outer one starts from that result and moves it clear of the card colour.
// Two separate calls on the accent would give two colours, neither of them checked against both
// backgrounds, while the style sheet uses a single ring everywhere.
QString focus_ring(const Theme &theme)
{
    // Moving away from one of the two backgrounds moves away from the other too: they are
    // both dark or both light.
    return readable_on(readable_on(theme.CLR_ACCENT, theme.CLR_BG, OUTLINE_CONTRAST), theme.CLR_SURFACE,
                       OUTLINE_CONTRAST);
}

// The colours are written into the text, so a sheet already applied does not follow a later change
// of theme: call this again and set the new result. Each marker used in the template needs an
// entry in one of the two tables below, spelt exactly alike. One without an entry would reach Qt's
// parser as it stands and spoil at least the rule it is in.
QString get_global_style(const Theme &theme)
{
    // The entries point at the theme's own strings, which outlive this call's use of them, so
    // nothing is copied. The closing brace is part of each marker, so {CLR_SURFACE} does not match
    // inside {CLR_SURFACE_HOVER} and the order of the entries does not matter.
    const std::pair<const char *, const QString *> roles[] = {
        {"{CLR_BG}", &theme.CLR_BG},
        {"{CLR_SURFACE_HOVER}", &theme.CLR_SURFACE_HOVER},
        {"{CLR_SURFACE}", &theme.CLR_SURFACE},
        {"{CLR_ACCENT_HOVER}", &theme.CLR_ACCENT_HOVER},
        {"{CLR_ACCENT_DIM}", &theme.CLR_ACCENT_DIM},
        {"{CLR_ACCENT}", &theme.CLR_ACCENT},
        {"{CLR_TEXT}", &theme.CLR_TEXT},
        {"{CLR_MUTED}", &theme.CLR_MUTED},
        {"{CLR_DANGER}", &theme.CLR_DANGER},
        {"{CLR_SUCCESS}", &theme.CLR_SUCCESS},
        {"{CLR_WARNING_DIM}", &theme.CLR_WARNING_DIM},
        {"{CLR_WARNING}", &theme.CLR_WARNING},
        {"{CLR_BORDER}", &theme.CLR_BORDER},
    };
    // These hold strings rather than pointers because the values are computed here and would be
    // gone after the statement. The muted colour appears both for the window and for the card
    // background, since a shade that reads on one may not read on the other; a new rule must take
    // the marker for the surface it is drawn on. Calls with OUTLINE_CONTRAST are for edges, which
    // need less contrast than text. FOCUS_ON_FILL is measured against the darkened accent, because
    // that is what the control is painted with.
    const std::pair<const char *, QString> derived[] = {
        {"{FILL_ACCENT_HOVER}", fill_under_white(theme.CLR_ACCENT_HOVER)},
        {"{FILL_ACCENT}", fill_under_white(theme.CLR_ACCENT)},
        {"{FILL_SUCCESS}", fill_under_white(theme.CLR_SUCCESS)},
        {"{FILL_MUTED}", fill_under_white(theme.CLR_MUTED)},
        {"{FILL_DANGER}", fill_under_white(theme.CLR_DANGER)},
        {"{DANGER_ON_SURFACE}", readable_on(theme.CLR_DANGER, theme.CLR_SURFACE)},
        {"{OUTLINE_MUTED}", readable_on(theme.CLR_MUTED, theme.CLR_BG, OUTLINE_CONTRAST)},
        {"{MUTED_ON_BG}", readable_on(theme.CLR_MUTED, theme.CLR_BG)},
        {"{MUTED_ON_SURFACE}", readable_on(theme.CLR_MUTED, theme.CLR_SURFACE)},
        {"{ACCENT_ON_BG}", readable_on(theme.CLR_ACCENT, theme.CLR_BG)},
        {"{FOCUS_RING}", focus_ring(theme)},
        {"{FOCUS_ON_FILL}", readable_on(theme.CLR_TEXT, fill_under_white(theme.CLR_ACCENT), OUTLINE_CONTRAST)},
        {"{UI_FONTS}", ui_font_families()},
        {"{CODE_FONTS}", code_font_families()},
    };
    // Sizes in the template belong together. A focused control trades padding for a thicker border
    // so that it does not shift its neighbours: a plain button goes from 1px border with 8px and
    // 16px padding to 2px with 7px and 15px, which is 9px and 17px both times. A checkbox keeps
    // 16px, from 14 + 2 × 1 to 12 + 2 × 2. Change a border or padding in both states.
    QString sheet = QString::fromUtf8(STYLE_TEMPLATE);
    // Each replace covers all occurrences, so the one {FILL_ACCENT} value reaches the primary
    // button, the selected menu item, the checked box and the accent badge alike. Braces that open
    // a rule are left alone, as a marker must match whole.
    for (const auto &[marker, value] : derived)
        sheet.replace(QLatin1String(marker), value);
    // A separate pass only because this table holds pointers; the two sets of markers do not
    // overlap.
    for (const auto &[marker, colour] : roles)
        sheet.replace(QLatin1String(marker), *colour);
    // The order of the rules carries meaning: between equally specific ones Qt lets the later win.
    // The focus rules follow the hover rules, so a plain button that is both focused and hovered
    // keeps its 2px ring, and the active sidebar button keeps its fill under the pointer.
    return sheet;
}
