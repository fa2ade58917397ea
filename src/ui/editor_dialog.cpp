/*
 * Runs the dialog that creates or edits one mapping record. The constructor builds the form and
 * the guidance panel, loads the record if there is one, and keeps a snapshot from get_data() that
 * later tells whether anything changed. Edits to the script restart a timer, whose end starts a
 * syntax check on a separate thread; the result comes back to the GUI thread and is dropped if the
 * script has moved on. Recording a shortcut works through an event filter on the whole
 * application, which must be removed whenever recording ends. Saving accepts the dialog only after
 * the trigger and the script pass their checks.
 */
#include "editor_dialog.h"

#include "ui/controller_options_box.h"
#include "ui/dropdown_button.h"
#include "ui/focus_clear_filter.h"
#include "ui/help_panel.h"
#include "ui/contrast.h"
#include "ui/theme.h"
#include "ui/themed_style.h"
#include "platform/key_route.h"
#include "ui/typography.h"
#include "ui/vertical_scroll_area.h"
#include "utils/applescript.h"
#include "utils/keyboard.h"
#include "utils/midi_message.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

// Which windows recorded keys will reach here, found once: it explains keys that never arrive.
QString route_line()
{
    static const QString route = key_route_text();
    // The leading space separates the route from SHORTCUT_NOTE, to which it is appended; an empty
    // route adds nothing.
    return route.isEmpty() ? QString() : QStringLiteral(" ") + route;
}

const QString NO_DEVICE = QStringLiteral("None");
const QString ANY_CHANNEL = QStringLiteral("Any");
#ifdef Q_OS_MACOS
const QString SHORTCUT_NOTE = QStringLiteral(
    "Note: Some macOS system shortcuts (e.g. screenshots, Mission Control) are intercepted by the "
    "OS and cannot be captured here. Enter these manually using the key codes in the guidance "
    "section.");
#else
// The window manager takes its own shortcuts before any window sees them.
const QString SHORTCUT_NOTE = QStringLiteral(
    "Note: Some desktop shortcuts (e.g. screenshots, switching workspaces) are intercepted by "
    "the desktop and cannot be captured here. Enter these manually using the key codes in the "
    "guidance section.");
#endif
const QString LEARN_TEXT = QStringLiteral("👂 MIDI Learn");
const QString LISTENING_TEXT = QStringLiteral("🔴 Listening...");
const QString RECORD_TEXT = QStringLiteral("👂 Record Keyboard Shortcut");
const QString RECORDING_TEXT = QStringLiteral("🔴 Recording...");
const QString CAPTURED_TEXT = QStringLiteral("✓ Captured!");
const QString SHOW_GUIDANCE_TEXT = QStringLiteral("Show Guidance");
const QString HIDE_GUIDANCE_TEXT = QStringLiteral("Hide Guidance");
constexpr int VALIDATION_DELAY_MS = 800;
constexpr int FLASH_MS = 1000;
constexpr int MAX_ERROR_CHARS = 80;
// What QLineEdit keeps between its frame and its text on each side.
constexpr int LINE_EDIT_TEXT_MARGIN = 2;

// Matched as plain substrings of the lower-cased script, so entries must be lower case. The
// trailing space in some of them narrows the match: "settings" does not count as "set ".
const QStringList KEYWORDS{
    QStringLiteral("tell"),     QStringLiteral("set "),     QStringLiteral("get "),
    QStringLiteral("display"),  QStringLiteral("do shell script"), QStringLiteral("say "),
    QStringLiteral("activate"), QStringLiteral("quit"),     QStringLiteral("open"),
    QStringLiteral("close"),    QStringLiteral("delay"),    QStringLiteral("repeat"),
    QStringLiteral("if "),      QStringLiteral("return"),   QStringLiteral("log "),
    QStringLiteral("key code"), QStringLiteral("keystroke"), QStringLiteral("click"),
    QStringLiteral("select"),   QStringLiteral("volume"),   QStringLiteral("brightness"),
};

QString active_button_style(const QString &background)
{
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none; "
                          "border-radius: 6px; padding: 8px 12px; font-weight: 600; }")
        .arg(fill_under_white(background));
}

// The button's active look in `role`'s colour, kept in step with the appearance.
void set_active_look(QPushButton *button, QString Theme::*role)
{
    // The lambda keeps which theme member to use, not its colour, so running it again after a
    // theme change gives the new colour.
    set_themed_style(button, [role] { return active_button_style(active_theme.*role); });
}

// A coloured text on the dialog's background, darkened or lightened until it reads well.
QString readable_text(const QString &colour)
{
    return readable_on(colour, active_theme.CLR_BG);
}

bool is_whole_number(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    return whole.match(text).hasMatch();
}

// The trigger text as Save Mapping accepts it: empty, or a whole number from 0 to 127.
std::optional<int> acceptable_trigger(const QString &text)
{
    // An empty text gives 0 here, yet Save refuses it, because trigger_problem tests for empty
    // text before calling this. For example " 36 " gives 36, while "128" and "3.5" give nullopt.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    // Both tests are needed: 99999999999 matches the digit pattern but does not fit an int, which
    // only ok reports.
    if (!is_whole_number(trimmed) || !ok || value < 0 || value > 127)
        return std::nullopt;
    return value;
}

// A form row whose label names its field to screen readers and takes a mnemonic's focus there.
QLabel *labelled_row(QFormLayout *form, const QString &text, QWidget *field, QWidget *focus_target)
{
    auto *label = new QLabel(text);
    label->setBuddy(focus_target);
    // Drops the colon at the end, so "Device:" names the field "Device". The text passed in must
    // therefore end in a character that can go.
    QString name = text;
    name.chop(1);
    // A name already given is kept. The dropdowns call set_label first and so carry a name such as
    // "Device: None", which includes the current choice.
    if (focus_target->accessibleName().isEmpty())
        focus_target->setAccessibleName(name);
    form->addRow(label, field);
    return label;
}

// The form drops hidden rows from its layout, so a widget that comes and goes with
// the trigger type sits in a holder that keeps its space while it is hidden.
QWidget *size_keeper(QWidget *widget, Qt::Alignment alignment = {})
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    // Starts hidden, which suits the initial TRIGGER_NOTE_ON. Later calls show or hide the inner
    // widget; the holder itself must stay visible, or the form would drop the row after all.
    widget->hide();

    auto *holder = new QWidget;
    holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget, 0, alignment);
    return holder;
}

// The hint in an empty field is read whole, not guessed from its first words.
void set_width_for_placeholder(QLineEdit *field)
{
    // Applies the style sheet first, so that the font and padding measured below are the ones that
    // will be drawn.
    field->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(field);
    const QSize text(field->fontMetrics().horizontalAdvance(field->placeholderText()), field->fontMetrics().height());
    // The frame, the style sheet's padding and the few pixels Qt keeps around the text.
    const QSize needed = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field);
    field->setMinimumWidth(needed.width() + 2 * LINE_EDIT_TEXT_MARGIN);
}

// The widths suit the macOS system font; a wider desktop font must not clip a caption,
// resting or in the bolder look of the listening and captured states.
void set_width_for_captions(QPushButton *button, int width, const QStringList &active_captions)
{
    button->ensurePolished();
    // The given width is a minimum. With 140 asked for, a resting caption that needs 150 and an
    // active one that needs 165, the button is fixed at 165, so later caption changes do not shift
    // the row.
    width = std::max(width, button->sizeHint().width());
    const QString resting = button->text();
    button->setStyleSheet(active_button_style(active_theme.CLR_DANGER));
    for (const QString &caption : active_captions) {
        button->setText(caption);
        width = std::max(width, button->sizeHint().width());
    }
    // This clears the button's own style sheet and puts back the caption found on entry, so call
    // it once the resting caption is set and before any look is applied.
    button->setStyleSheet(QString());
    button->setText(resting);
    button->setFixedWidth(width);
}

} // namespace

MappingEditorDialog::MappingEditorDialog(QWidget *parent, const std::optional<Json> &mapping_data,
                                         const QStringList &connected_devices)
    : QDialog(parent), _connected_devices(connected_devices),
      _focus_filter(new FocusClearFilter(this))
{
    // A record without any key opens as a new mapping.
    const bool has_record = mapping_data && mapping_data->is_object() && !mapping_data->empty();
    _base_title = has_record ? QStringLiteral("Edit Mapping") : QStringLiteral("New Mapping");
    setWindowTitle(_base_title);
    connect(this, &MappingEditorDialog::_validation_done, this,
            &MappingEditorDialog::_apply_validation_result);
    // A finished editor waits for its deletion; it must not take keys meant for others.
    connect(this, &QDialog::finished, this, [this] {
        if (is_recording)
            stop_recording();
    });

    // The toolkit keeps the window at least as large as the layout's minimum, which follows
    // the guidance panel being shown or hidden.
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Made before the form, whose script field restarts it at each text change.
    val_timer = new QTimer(this);
    val_timer->setSingleShot(true);
    val_timer->setInterval(VALIDATION_DELAY_MS);
    connect(val_timer, &QTimer::timeout, this, &MappingEditorDialog::perform_validation);

    outer->addWidget(_build_form_panel(), 1);
    _divider = new QFrame;
    _divider->setFrameShape(QFrame::VLine);
    _divider->setObjectName(QStringLiteral("DividerLine"));
    outer->addWidget(_divider);
    help_panel = _build_help_panel();
    outer->addWidget(help_panel, 1);
    // Both steps use widgets made by the panel builders, and setTabOrder needs its two widgets in
    // the same window, so they come after the panels have been added to the layout.
    _set_tab_order();
    _add_shortcuts();

    if (has_record)
        _load_mapping(*mapping_data);
    // The snapshot is taken from the filled form, not from the record passed in. Defaults that
    // loading fills in, such as a missing cc_max becoming 127, therefore do not count as changes.
    _opened_data = get_data();
    _fit_screen();
}

void MappingEditorDialog::_fit_screen()
{
    QSize size(1050, 700);
    // The dialog has not been shown yet, so the parent's screen tells better where it will open.
    // With no screen at all, the preferred size is used unchecked.
    QScreen *shown_on = parentWidget() ? parentWidget()->screen() : screen();
    if (!shown_on) {
        resize(size);
        return;
    }
    // The frame the window manager adds lies outside the size asked for.
    const QSize frame(16, 48);
    // An available area of 1024 by 768 leaves 1008 by 720, so the preferred 1050 by 700 becomes
    // 1008 by 700.
    const QSize available = shown_on->availableGeometry().size() - frame;
    layout()->activate();
    // If the form and the guidance do not fit side by side, the guidance is hidden. The layout
    // must then be computed again, or minimumSizeHint() would still include the panel.
    if (minimumSizeHint().width() > available.width()) {
        set_guidance_visible(false);
        layout()->invalidate();
        layout()->activate();
    }
    // The minimum is applied last, so it wins over the screen limit when the two conflict.
    resize(size.boundedTo(available).expandedTo(minimumSizeHint()));
}

void MappingEditorDialog::_set_tab_order()
{
    // The form top to bottom, then what ends the editing, then the guidance.
    const QList<QWidget *> order{name_input,    device_input,  type_input,    trigger_input, learn_btn,
                                 channel_input, cc_min_input,  cc_max_input,  pass_value_cb,
                                 controller_options->feedback_cb, controller_options->relative_input,
                                 controller_options->velocity_cb, script_input,  shortcut_btn,
                                 save_btn,      cancel_btn,    test_btn,      guidance_btn};
    // Each call links a widget to the one before it, so the loop starts at 1 and the list order is
    // the Tab order. A new field has to be added to the list at its place.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MappingEditorDialog::_add_shortcuts()
{
    // Key_Return is the main key and Key_Enter the one on the keypad. These shortcuts run
    // _save_mapping, so they pass the same checks as the button.
    for (const QKeySequence &keys : {QKeySequence(QKeySequence::Save), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                     QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *save = new QShortcut(keys, this);
        connect(save, &QShortcut::activated, this, &MappingEditorDialog::_save_mapping);
    }
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &MappingEditorDialog::show_guidance);
    save_btn->setToolTip(QStringLiteral("Save (%1)").arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    guidance_btn->setToolTip(QStringLiteral("AppleScript examples (F1)"));
}

void MappingEditorDialog::set_guidance_visible(bool visible)
{
    help_panel->setVisible(visible);
    _divider->setVisible(visible);
    // setChecked does not emit clicked, so the button's handler is not entered again from here.
    // Panel, divider and button should change only through this method to stay in step.
    guidance_btn->setChecked(visible);
    guidance_btn->setText(visible ? HIDE_GUIDANCE_TEXT : SHOW_GUIDANCE_TEXT);
}

void MappingEditorDialog::show_guidance()
{
    // When the panel is already open, F1 only moves the focus into it. isHidden() asks about the
    // panel's own state and is false for an open panel even before the dialog is on screen.
    if (help_panel->isHidden()) {
        set_guidance_visible(true);
        // Room for the panel beside the form, as far as the screen allows.
        layout()->invalidate();
        layout()->activate();
        // This only enlarges the window; a window that is already wide enough keeps its size.
        resize(size().expandedTo(minimumSizeHint()));
    }
    if (auto *first = help_panel->findChild<QPushButton *>())
        first->setFocus(Qt::ShortcutFocusReason);
}

QWidget *MappingEditorDialog::_build_form_panel()
{
    // The fields scroll in a short window; the buttons that end the editing stay in view.
    auto *fields = new QWidget;
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(25, 25, 25, 8);
    column->setSpacing(16);

    auto *title = new QLabel(QStringLiteral("Mapping Details"));
    title->setObjectName(QStringLiteral("SectionTitle"));
    column->addWidget(title);

    _form = new QFormLayout;
    _form->setSpacing(12);
    _form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _build_form_rows(_form);
    column->addLayout(_form, 1);

    auto *panel = new QWidget;
    auto *panel_layout = new QVBoxLayout(panel);
    panel_layout->setContentsMargins(0, 0, 0, 0);
    panel_layout->setSpacing(0);
    panel_layout->addWidget(new VerticalScrollArea(fields), 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(25, 8, 25, 20);
    buttons->setSpacing(8);
    guidance_btn = new QPushButton(HIDE_GUIDANCE_TEXT);
    guidance_btn->setCheckable(true);
    // Starts checked because the help panel is visible when built; _fit_screen may still hide it
    // through set_guidance_visible.
    guidance_btn->setChecked(true);
    connect(guidance_btn, &QPushButton::clicked, this, [this](bool on) {
        if (on)
            show_guidance();
        else
            set_guidance_visible(false);
    });
    buttons->addWidget(guidance_btn);
    buttons->addStretch();
    cancel_btn = new QPushButton(QStringLiteral("Cancel"));
    connect(cancel_btn, &QPushButton::clicked, this, &MappingEditorDialog::cancel);
    test_btn = new QPushButton(QStringLiteral("Test Script"));
    test_btn->setToolTip(QStringLiteral("Run this AppleScript right now to test it"));
    connect(test_btn, &QPushButton::clicked, this, &MappingEditorDialog::_test_script);
    save_btn = new QPushButton(QStringLiteral("Save Mapping"));
    save_btn->setObjectName(QStringLiteral("PrimaryButton"));
    connect(save_btn, &QPushButton::clicked, this, &MappingEditorDialog::_save_mapping);
    buttons->addWidget(cancel_btn);
    buttons->addWidget(test_btn);
    buttons->addWidget(save_btn);
    panel_layout->addLayout(buttons);
    return panel;
}

void MappingEditorDialog::_build_form_rows(QFormLayout *form)
{
    name_input = new QLineEdit;
    name_input->setPlaceholderText(QStringLiteral("e.g., Toggle Play/Pause"));
    name_input->installEventFilter(_focus_filter);
    connect(name_input, &QLineEdit::textChanged, this, &MappingEditorDialog::_update_title);
    labelled_row(form, QStringLiteral("Description:"), name_input, name_input);

    device_input = new DropdownButton;
    device_input->addItems(QStringList{NO_DEVICE} + _connected_devices);
    device_input->setCurrentText(NO_DEVICE);
    device_input->set_label(QStringLiteral("Device"));
    labelled_row(form, QStringLiteral("Device:"), device_input, device_input);

    type_input = new DropdownButton;
    type_input->addItems({TRIGGER_NOTE_ON, TRIGGER_NOTE_OFF, TRIGGER_CC, TRIGGER_PROGRAM_CHANGE});
    // Set before the connection below: _on_type_changed uses cc_range_row and controller_options,
    // which are created further down in this method.
    type_input->setCurrentText(TRIGGER_NOTE_ON);
    connect(type_input, &DropdownButton::currentTextChanged, this,
            &MappingEditorDialog::_on_type_changed);
    type_input->set_label(QStringLiteral("Trigger Type"));
    labelled_row(form, QStringLiteral("Trigger Type:"), type_input, type_input);

    auto *trigger_row = new QWidget;
    // Only the script grows with the window; every other row keeps its height.
    trigger_row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *trigger_layout = new QHBoxLayout(trigger_row);
    trigger_layout->setContentsMargins(0, 0, 0, 0);
    trigger_layout->setSpacing(8);
    trigger_input = new QLineEdit;
    trigger_input->setPlaceholderText(QStringLiteral("Click 'MIDI Learn' and push button/knob"));
    trigger_input->installEventFilter(_focus_filter);
    // Measures the placeholder, so it has to follow setPlaceholderText.
    set_width_for_placeholder(trigger_input);
    learn_btn = new QPushButton(LEARN_TEXT);
    learn_btn->setObjectName(QStringLiteral("PrimaryButton"));
    learn_btn->setCheckable(true);
    learn_btn->setAccessibleName(QStringLiteral("MIDI Learn"));
    learn_btn->setAccessibleDescription(QStringLiteral("Fills in the trigger from the next note or controller you play"));
    set_width_for_captions(learn_btn, 140, {LISTENING_TEXT, CAPTURED_TEXT});
    // Whoever changes the button's state (a click, a reset, a capture) writes the flag here.
    connect(learn_btn, &QPushButton::toggled, this, [this](bool on) { _learning = on; });
    // Qt emits toggled before clicked, so _learning already holds the new state when toggle_learn
    // runs.
    connect(learn_btn, &QPushButton::clicked, this, &MappingEditorDialog::toggle_learn);
    trigger_layout->addWidget(trigger_input);
    trigger_layout->addWidget(learn_btn);
    labelled_row(form, QStringLiteral("MIDI Trigger:"), trigger_row, trigger_input);

    channel_input = new DropdownButton;
    QStringList channels{ANY_CHANNEL};
    for (int channel = 1; channel <= 16; ++channel)
        channels.append(QString::number(channel));
    channel_input->addItems(channels);
    channel_input->setCurrentText(ANY_CHANNEL);
    channel_input->set_label(QStringLiteral("MIDI Channel"));
    labelled_row(form, QStringLiteral("MIDI Channel:"), channel_input, channel_input);

    trigger_error_label = new QLabel;
    trigger_error_label->setWordWrap(true);
    form->addRow(QString(), trigger_error_label);
    // The error row takes no space until a save finds a problem, and any edit of the trigger
    // removes it again.
    form->setRowVisible(trigger_error_label, false);
    connect(trigger_input, &QLineEdit::textChanged, this,
            [this] { _form->setRowVisible(trigger_error_label, false); });

    cc_range_row = new QWidget;
    auto *range_layout = new QHBoxLayout(cc_range_row);
    range_layout->setContentsMargins(0, 0, 0, 0);
    range_layout->setSpacing(8);
    cc_min_input = new QSpinBox;
    cc_max_input = new QSpinBox;
    for (QSpinBox *box : {cc_min_input, cc_max_input}) {
        box->setRange(0, 127);
        box->installEventFilter(_focus_filter);
    }
    cc_min_input->setValue(0);
    cc_max_input->setValue(127);
    cc_min_input->setAccessibleName(QStringLiteral("Lowest value"));
    cc_max_input->setAccessibleName(QStringLiteral("Highest value"));
    for (auto [caption, box] : {std::pair{QStringLiteral("Min:"), cc_min_input}, std::pair{QStringLiteral("Max:"), cc_max_input}}) {
        auto *label = new QLabel(caption);
        label->setBuddy(box);
        range_layout->addWidget(label);
        range_layout->addWidget(box);
    }
    range_layout->addStretch();
    _cc_range_label = new QLabel(QStringLiteral("Value Range:"));
    form->addRow(size_keeper(_cc_range_label, Qt::AlignRight | Qt::AlignVCenter),
                 size_keeper(cc_range_row));

    pass_value_cb = new QCheckBox(QStringLiteral("Pass MIDI value into script as midi_value variable"));
    pass_value_cb->setChecked(true);
    form->addRow(QString(), size_keeper(pass_value_cb));

    controller_options = new ControllerOptionsBox;
    // The script, not the options, takes the height the window has to spare.
    controller_options->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // An encoder's steps have no range, and always reach the script.
    connect(controller_options, &ControllerOptionsBox::relative_changed, this, [this](bool relative) {
        cc_range_row->setEnabled(!relative);
        pass_value_cb->setEnabled(!relative);
    });
    form->addRow(QString(), controller_options);

    script_input = new QTextEdit;
    script_input->setObjectName(QStringLiteral("ScriptInput"));
    script_input->setAcceptRichText(false);
    script_input->setMinimumHeight(120);
    // Tab moves on, as in every other field; Ctrl+Tab writes a tab into the script.
    script_input->setTabChangesFocus(true);
    // This filter belongs to the script field alone and catches Ctrl+Tab. The one that recording
    // adds sits on the application object, so removing that one leaves this in place.
    script_input->installEventFilter(this);
    script_input->setPlaceholderText(QStringLiteral(R"(tell application "Spotify" to playpause)"));
    connect(script_input, &QTextEdit::textChanged, this,
            &MappingEditorDialog::start_validation_timer);
    labelled_row(form, QStringLiteral("AppleScript:"), script_input, script_input);
    script_input->setAccessibleDescription(QStringLiteral("Ctrl+Tab inserts a tab"));

    status_label = new QLabel(QStringLiteral("Syntax: Pending..."));
    status_label->setObjectName(QStringLiteral("StatusLabel"));
    status_label->setWordWrap(true);
    // A fixed height keeps the row below from moving as messages of different length come and go.
    status_label->setFixedHeight(36);
    form->addRow(QString(), status_label);

    shortcut_btn = new QPushButton(RECORD_TEXT);
    shortcut_btn->setObjectName(QStringLiteral("PrimaryButton"));
    shortcut_btn->setCheckable(true);
    shortcut_btn->setAccessibleName(QStringLiteral("Record Keyboard Shortcut"));
    shortcut_btn->setAccessibleDescription(QStringLiteral("Writes the next key combination you press into the script, at the cursor"));
    set_width_for_captions(shortcut_btn, 230, {RECORDING_TEXT, CAPTURED_TEXT});
    connect(shortcut_btn, &QPushButton::clicked, this, &MappingEditorDialog::toggle_recording);
    form->addRow(QString(), shortcut_btn);

    auto *note = new QLabel(SHORTCUT_NOTE + route_line());
    note->setWordWrap(true);
    note->setMinimumHeight(48);
    note->setObjectName(QStringLiteral("MutedNote"));
    note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    form->addRow(QString(), note);
}

QScrollArea *MappingEditorDialog::_build_help_panel()
{
    return new HelpPanel;
}

void MappingEditorDialog::_load_mapping(const Json &mapping)
{
    name_input->setText(record_text(mapping, "name"));

    const QString device = record_text(mapping, "device");
    // The recorded device may be unplugged. It is added to the menu only, not to
    // _connected_devices, so the choice remains visible and is saved again unchanged.
    if (!device.isEmpty() && !_connected_devices.contains(device))
        device_input->addItems({device});
    device_input->setCurrentText(device.isEmpty() ? NO_DEVICE : device);

    const QString type = record_text(mapping, "type", TRIGGER_NOTE_ON);
    type_input->setCurrentText(type);

    set_channel(record_int(mapping, "channel").value_or(0));

    // Kept apart from the field so that get_data can fall back on it when the text is not an
    // acceptable number.
    _loaded_trigger = record_int(mapping, "trigger");
    trigger_input->setText(_loaded_trigger ? QString::number(*_loaded_trigger) : QString());
    cc_min_input->setValue(record_int(mapping, "cc_min").value_or(0));
    cc_max_input->setValue(record_int(mapping, "cc_max").value_or(127));
    pass_value_cb->setChecked(record_bool(mapping, "pass_value", true));
    controller_options->set_options(read_controller_options(mapping));
    script_input->setPlainText(record_text(mapping, "script"));

    // Called directly because setCurrentText emits nothing when the type is already the current
    // one, as with a TRIGGER_NOTE_ON record. It also comes after set_options, so the range row is
    // enabled or disabled for the loaded encoding.
    _on_type_changed(type);
    // Checks at once instead of waiting for the timer that the new script text starts.
    perform_validation();
}

bool MappingEditorDialog::is_learning() const
{
    // Reads the flag rather than the button, so the question needs no widget call, which Qt allows
    // only on the GUI thread.
    return _learning.load();
}

QString MappingEditorDialog::trigger_problem() const
{
    const QString text = trigger_input->text().trimmed();
    // Has to come first, since acceptable_trigger takes an empty text as 0. After that "3.5" gets
    // the whole-number message and "200" the range message.
    if (text.isEmpty())
        return QStringLiteral("Choose a MIDI trigger: type its number, or use MIDI Learn and play it.");
    if (acceptable_trigger(text))
        return QString();
    if (!is_whole_number(text))
        return QStringLiteral("The MIDI trigger must be a whole number, such as 36.");
    return QStringLiteral("The MIDI trigger must be a number from 0 to 127.");
}

// Works on an unfinished form too, because the constructor and has_changes call it at times when
// nothing has been checked.
std::optional<Json> MappingEditorDialog::get_data() const
{
    const QString type = type_input->currentText();
    const QString device = device_input->currentText() == NO_DEVICE ? QString()
                                                                   : device_input->currentText();
    const int trigger =
        acceptable_trigger(trigger_input->text()).value_or(_loaded_trigger.value_or(0));

    Json record = Json::object();
    record["name"] = name_input->text().toStdString();
    record["type"] = type.toStdString();
    record["trigger"] = trigger;
    record["script"] = script_input->toPlainText().toStdString();
    record["device"] = device.toStdString();
    record["device_locked"] = !device.isEmpty();
    // The range and pass_value keys are written for this type only. Their widgets keep their
    // values while hidden, so switching the type away and back loses nothing.
    if (type == TRIGGER_CC) {
        record["cc_min"] = cc_min_input->value();
        record["cc_max"] = cc_max_input->value();
        record["pass_value"] = pass_value_cb->isChecked();
    }
    // Absent means every channel, so records of older versions stay as they were.
    if (channel_input->currentText() != ANY_CHANNEL)
        record["channel"] = channel_input->currentText().toInt();
    // options() has already filtered by trigger type, so a choice hidden from the user does not
    // reach the record.
    write_controller_options(record, controller_options->options());
    return record;
}

void MappingEditorDialog::_save_mapping()
{
    // The trigger is checked before the script, so with both missing only the trigger's message
    // appears.
    const QString problem = trigger_problem();
    if (!problem.isEmpty()) {
        _show_trigger_problem(problem);
        return;
    }
    if (script_input->toPlainText().trimmed().isEmpty()) {
        // Forgets the check in progress; its late result would otherwise replace the message set
        // on the next line.
        _checking_script.clear();
        _set_status(QStringLiteral("Write a script first, or copy one from the guidance."), &Theme::CLR_DANGER);
        script_input->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Also emits finished, which ends a recording that is still running.
    accept();
}

bool MappingEditorDialog::has_changes() const
{
    return get_data() != _opened_data;
}

void MappingEditorDialog::cancel()
{
    if (_may_leave())
        reject();
}

bool MappingEditorDialog::_may_leave()
{
    if (!has_changes())
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Unsaved Changes"),
                    QStringLiteral("Save the changes to this mapping before closing?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    // Pressing Enter by reflex keeps the editor open and loses nothing.
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        // Closes the editor when the form is complete; otherwise it stays open and says why.
        _save_mapping();
        // False even when the save succeeded: accept() has then closed the dialog already, and a
        // true result would make cancel() call reject() after it.
        return false;
    case QMessageBox::Discard:
        return true;
    // Cancel, and closing the box itself, both leave the editor open.
    default:
        return false;
    }
}

void MappingEditorDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Escape without asking about changes. During a recording this is not
    // reached, because eventFilter takes the key first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MappingEditorDialog::closeEvent(QCloseEvent *event)
{
    // Once accept or reject has hidden the dialog, a close does not ask again.
    if (isVisible() && !_may_leave()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void MappingEditorDialog::_show_trigger_problem(const QString &problem)
{
    trigger_error_label->setText(problem);
    set_themed_style(trigger_error_label, [label = trigger_error_label] {
        return scoped_style(label, QStringLiteral("color: %1; %2")
                                       .arg(readable_text(active_theme.CLR_DANGER), font_size(TypeSize::Small)));
    });
    // Shown only here, after the text and style are set. Selecting the text below does not change
    // it, so the message stays until the user types, and typing replaces the rejected value.
    _form->setRowVisible(trigger_error_label, true);
    trigger_input->setFocus();
    trigger_input->selectAll();
}

void MappingEditorDialog::update_device_list(const QStringList &connected_devices)
{
    // Read before clear(), which empties the current text. If "Pad" was chosen and the new list
    // holds just "Keys", the menu becomes None, Keys, Pad and "Pad" stays chosen.
    const QString remembered = device_input->currentText();
    _connected_devices = connected_devices;
    device_input->clear();
    QStringList items = QStringList{NO_DEVICE} + _connected_devices;
    if (!remembered.isEmpty() && remembered != NO_DEVICE && !_connected_devices.contains(remembered))
        items.append(remembered);
    device_input->addItems(items);
    device_input->setCurrentText(items.contains(remembered) ? remembered : NO_DEVICE);
}

void MappingEditorDialog::set_device(const QString &device_name)
{
    // A new name goes into both the list and the menu, so the next call with the same name finds
    // it and adds no second entry.
    if (!device_name.isEmpty() && !_connected_devices.contains(device_name)) {
        _connected_devices.append(device_name);
        device_input->addItems({device_name});
    }
    device_input->setCurrentText(device_name.isEmpty() ? NO_DEVICE : device_name);
}

void MappingEditorDialog::set_channel(int channel)
{
    // A number that valid_channel refuses shows as Any. _load_mapping relies on this when it
    // passes 0 for a record without a channel.
    channel_input->setCurrentText(valid_channel(channel) ? QString::number(channel) : ANY_CHANNEL);
}

void MappingEditorDialog::_update_title()
{
    const QString name = name_input->text().trimmed();
    setWindowTitle(name.isEmpty() ? _base_title
                                  : _base_title + QStringLiteral(" — ") + name);
}

void MappingEditorDialog::_on_type_changed(const QString &text)
{
    const bool is_cc = text == TRIGGER_CC;
    cc_range_row->setVisible(is_cc);
    _cc_range_label->setVisible(is_cc);
    pass_value_cb->setVisible(is_cc);
    // Comes with a relative_changed signal, which then enables or disables the range row and the
    // pass-value box shown above.
    controller_options->set_trigger_type(text);
}

void MappingEditorDialog::toggle_learn()
{
    // The click has already flipped the button, so an unchecked button means the user has just
    // stopped the learning.
    if (!learn_btn->isChecked()) {
        reset_learn_button();
        return;
    }
    learn_btn->setText(LISTENING_TEXT);
    set_active_look(learn_btn, &Theme::CLR_DANGER);
}

void MappingEditorDialog::reset_learn_button()
{
    // Emits toggled, which clears _learning if the button was checked, but not clicked, so
    // toggle_learn is not entered again.
    learn_btn->setChecked(false);
    learn_btn->setText(LEARN_TEXT);
    clear_themed_style(learn_btn);
}

void MappingEditorDialog::flash_capture_success()
{
    learn_btn->setText(CAPTURED_TEXT);
    set_active_look(learn_btn, &Theme::CLR_SUCCESS);
    // The timer is tied to this dialog, so nothing fires if the editor is deleted within the 1000
    // ms.
    QTimer::singleShot(FLASH_MS, this, &MappingEditorDialog::reset_learn_button);
}

void MappingEditorDialog::start_validation_timer()
{
    // Starting a running timer begins the wait anew. Edits at 0, 300 and 600 ms lead to a single
    // check at 1400 ms.
    val_timer->start();
}

void MappingEditorDialog::_set_status(const QString &text, QString Theme::*role, const QString &tooltip)
{
    status_label->setText(text);
    // The style is computed from the role each time it runs, so the colour can follow the theme
    // while the text stays.
    set_themed_style(status_label, [label = status_label, role] {
        return scoped_style(label, QStringLiteral("color: %1; %2").arg(readable_text(active_theme.*role), font_size(TypeSize::Small)));
    });
    status_label->setToolTip(tooltip);
}

void MappingEditorDialog::perform_validation()
{
    const QString script = script_input->toPlainText();
    if (script.trimmed().isEmpty()) {
        // With no script to wait for, the result of an earlier check no longer matches and is
        // dropped.
        _checking_script.clear();
        _set_status(QStringLiteral("Syntax: Empty"), &Theme::CLR_MUTED);
        return;
    }
    _set_status(QStringLiteral("Syntax: Checking..."), &Theme::CLR_MUTED);
    // Set before the thread starts, because the result is accepted only if it belongs to exactly
    // this text.
    _checking_script = script;

    // The thread holds only copies and a guard; a result for a closed editor is dropped, and
    // so is one for a text the editor no longer checks: checks end in any order.
    try {
        std::thread([editor = QPointer<MappingEditorDialog>(this), script]() mutable {
            const ScriptResult result = validate_applescript(script);
            QCoreApplication *app = QCoreApplication::instance();
            if (!app)
                return;
            // Posted to the application object, not to the editor, which may be gone by now. The
            // lambda runs on the GUI thread, where widgets live and die, so the editor cannot
            // vanish between the guard's test and the emit.
            QMetaObject::invokeMethod(
                app,
                [editor = std::move(editor), script, result] {
                    // If script A is still being checked when B's check begins, _checking_script
                    // holds B and the result for A is ignored, even if it arrives last.
                    if (editor && editor->_checking_script == script)
                        emit editor->_validation_done(script, result.success,
                                                      result.success ? QString() : result.text);
                },
                Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error &error) {
        // std::thread throws system_error when no thread can be started. The reason is then shown
        // as a failed check, so the status does not stay at "Checking...".
        _apply_validation_result(script, false, QString::fromLocal8Bit(error.what()));
    }
}

void MappingEditorDialog::_apply_validation_result(const QString &script, bool valid,
                                                   const QString &error)
{
    // Lower case lets both KEYWORDS and the "tell application" test below match however the script
    // is written.
    const QString text = script.trimmed().toLower();
    if (valid) {
        const bool useful = std::any_of(KEYWORDS.begin(), KEYWORDS.end(),
                                        [&text](const QString &word) { return text.contains(word); });
        if (useful) {
            _set_status(QStringLiteral("✓ AppleScript Syntax Valid"), &Theme::CLR_SUCCESS);
        } else {
            _set_status(QStringLiteral("⚠️ Valid syntax, but may not do anything useful"),
                        &Theme::CLR_WARNING,
                        QStringLiteral("This script compiled successfully but doesn't contain any "
                                       "recognisable AppleScript commands. It may fail at runtime."));
        }
        return;
    }
    // A failed check of a script that addresses an application gives a warning rather than an
    // error, and the checker's own message is not shown.
    if (text.contains(QStringLiteral("tell application \""))) {
        _set_status(QStringLiteral("⚠️ Syntax could not be fully verified"),
                    &Theme::CLR_WARNING,
                    QStringLiteral("Scripts targeting specific applications cannot always be "
                                   "verified for syntax. The script may still work correctly at "
                                   "runtime."));
        return;
    }
    // An error of 100 characters is shown as its first 80 and "...", with the whole text in the
    // tooltip.
    const QString shown =
        error.size() > MAX_ERROR_CHARS ? error.left(MAX_ERROR_CHARS) + QStringLiteral("...") : error;
    _set_status(QStringLiteral("✗ ") + shown, &Theme::CLR_DANGER, error);
}

void MappingEditorDialog::_test_script()
{
    // Runs the text now in the field, saved or not and whatever the syntax status says; a blank
    // script does nothing.
    const QString script = script_input->toPlainText().trimmed();
    if (!script.isEmpty())
        run_applescript_async(script);
}

void MappingEditorDialog::toggle_recording()
{
    if (!shortcut_btn->isChecked()) {
        stop_recording();
        return;
    }
    is_recording = true;
    shortcut_btn->setText(RECORDING_TEXT);
    set_active_look(shortcut_btn, &Theme::CLR_DANGER);
    // The filter sits on the application, so keys are caught whichever widget has the focus. Every
    // way out of recording must remove it again, as stop_recording and flash_shortcut_success do.
    QApplication::instance()->installEventFilter(this);
}

// May be called when nothing is being recorded, as the timer in flash_shortcut_success does:
// removing an absent filter has no effect, and the rest only restores the resting button.
void MappingEditorDialog::stop_recording()
{
    is_recording = false;
    QApplication::instance()->removeEventFilter(this);
    shortcut_btn->setChecked(false);
    shortcut_btn->setText(RECORD_TEXT);
    clear_themed_style(shortcut_btn);
}

void MappingEditorDialog::flash_shortcut_success()
{
    is_recording = false;
    // Recording ends at once, not after the flash, so keys typed while "Captured!" is showing go
    // to their usual widgets.
    QApplication::instance()->removeEventFilter(this);
    shortcut_btn->setChecked(false);
    shortcut_btn->setText(CAPTURED_TEXT);
    set_active_look(shortcut_btn, &Theme::CLR_SUCCESS);
    QTimer::singleShot(FLASH_MS, this, &MappingEditorDialog::stop_recording);
}

// Serves two installations: on the script field, where it inserts tabs, and on the application
// during recording, where it takes key presses. Returning true means the event goes no further.
bool MappingEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // While recording, a key that is also a shortcut (Ctrl+Q quits) is recorded instead.
    if (is_recording && event->type() == QEvent::ShortcutOverride) {
        // Accepting a ShortcutOverride tells Qt not to trigger the shortcut but to send the key as
        // an ordinary KeyPress, which the code below then records.
        event->accept();
        return true;
    }
    // Skipped during recording, when Ctrl+Tab is treated like any other combination. The script
    // field gives Tab to focus changes, so this is the way to type one.
    if (!is_recording && watched == script_input && event->type() == QEvent::KeyPress) {
        const auto *key_event = static_cast<QKeyEvent *>(event);
        if (key_event->key() == Qt::Key_Tab && key_event->modifiers() == Qt::ControlModifier) {
            script_input->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    if (!is_recording || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);

    const auto *key_event = static_cast<QKeyEvent *>(event);
    // Escape ends the recording and cannot itself be recorded. As the event stops here, it does
    // not reach keyPressEvent and close the editor.
    if (key_event->key() == Qt::Key_Escape) {
        stop_recording();
        return true;
    }
    const std::optional<int> code = qt_to_applescript_key(key_event->key());
    // A key without an AppleScript code is passed on as usual, and the recording continues until a
    // usable key or Escape arrives.
    if (!code)
        return QDialog::eventFilter(watched, event);
    _record_shortcut(*code, key_event->modifiers());
    flash_shortcut_success();
    return true;
}

void MappingEditorDialog::_record_shortcut(int code, Qt::KeyboardModifiers modifiers)
{
    // On macOS Qt reports Command as Control and Control as Meta.
    const std::pair<Qt::KeyboardModifier, const char *> names[] = {
        {Qt::ControlModifier, "command down"},
        {Qt::AltModifier, "option down"},
        {Qt::ShiftModifier, "shift down"},
        {Qt::MetaModifier, "control down"},
    };
    QStringList held;
    // The table fixes the order of the names, whatever order the keys were pressed in.
    for (const auto &[modifier, name] : names) {
        if (modifiers.testFlag(modifier))
            held.append(QString::fromLatin1(name));
    }
    // Code 49 with Control and Shift held gives: tell application "System Events" to key code 49
    // using {command down, shift down}. With nothing held, the "using" part is left out.
    QString script =
        QStringLiteral("tell application \"System Events\" to key code %1").arg(code);
    if (!held.isEmpty())
        script += QStringLiteral(" using {") + held.join(QStringLiteral(", ")) + QLatin1Char('}');
    // At the cursor, on a line of its own, as one step that Undo takes back.
    QTextCursor cursor = script_input->textCursor();
    cursor.beginEditBlock();
    // Comes before the tests below, because removing a selection changes where the cursor stands
    // in its line.
    cursor.removeSelectedText();
    // A cursor between "ab" and "cd" gets a line break on both sides, leaving "ab", the command
    // and "cd" on separate lines. On an empty line neither break is added.
    if (!cursor.atBlockStart())
        script.prepend(QLatin1Char('\n'));
    if (!cursor.atBlockEnd())
        script.append(QLatin1Char('\n'));
    cursor.insertText(script);
    cursor.endEditBlock();
    // textCursor() returned a copy, so the field's own cursor is moved to the end of the inserted
    // text only by setting it back.
    script_input->setTextCursor(cursor);
}
