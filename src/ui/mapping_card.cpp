#include "ui/mapping_card.h"

#include "ui/contrast.h"
#include "ui/controller_badge.h"
#include "ui/elided_label.h"
#include "ui/mapping_description.h"
#include "ui/note_names.h"
#include "ui/styles.h"
#include "ui/theme.h"
#include "ui/themed_style.h"
#include "ui/trash_icon.h"
#include "ui/typography.h"
#include "utils/midi_message.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString LOCKED_CAPTION = QStringLiteral("🔒");
const QString UNLOCKED_CAPTION = QStringLiteral("🔓");
const QString LOCKED_TIP = QStringLiteral("Locked — triggers only from associated device");
const QString UNLOCKED_TIP = QStringLiteral("Unlocked — triggers from any device");

struct Chip {
    QString text;
    QString bg;
    QString fg;
};

Chip chip_for(const Json &record)
{
    const QString type = record_text(record, "type", TRIGGER_NOTE_ON);
    const int trigger = record_int(record, "trigger").value_or(0);
    if (type == TRIGGER_NOTE_ON)
        return {QStringLiteral("Note On %1 (%2)").arg(trigger).arg(note_name(trigger)),
                active_theme.CLR_ACCENT_DIM, active_theme.CLR_ACCENT};
    if (type == TRIGGER_NOTE_OFF)
        return {QStringLiteral("Note Off %1 (%2)").arg(trigger).arg(note_name(trigger)),
                active_theme.CLR_SURFACE_HOVER, active_theme.CLR_MUTED};
    if (type == TRIGGER_PROGRAM_CHANGE)
        return {QStringLiteral("Program %1").arg(trigger), active_theme.CLR_SURFACE_HOVER,
                active_theme.CLR_SUCCESS};
    const int cc_min = record_int(record, "cc_min").value_or(0);
    const int cc_max = record_int(record, "cc_max").value_or(127);
    return {QStringLiteral("CC #%1 [%2-%3]").arg(trigger).arg(cc_min).arg(cc_max),
            active_theme.CLR_WARNING_DIM, active_theme.CLR_WARNING};
}

QPushButton *action_button(const QString &caption, const char *object_name, const QString &tip,
                           QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(object_name));
    button->setFixedSize(34, 34);
    button->setToolTip(tip);
    // The list is the one Tab stop of all its cards; keys on the chosen card press these.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

MappingCard::MappingCard(const Json &mapping_data, bool is_valid, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MappingCard"));
    setMinimumHeight(80);
    name_ = mapping_display_name(mapping_data);
    spoken_ = mapping_spoken_text(mapping_data, is_valid);
    setAccessibleName(spoken_);
    setAccessibleDescription(QStringLiteral("Enter edits, Space runs, Delete deletes, L locks or unlocks"));

    const Chip chip = chip_for(mapping_data);
    chip_label = new QLabel(chip.text, this);
    chip_label->setAlignment(Qt::AlignCenter);
    chip_label->setFixedWidth(140);
    // The chip keeps its colours' hues; its text is moved just far enough from the fill to read.
    const QString chip_style = QStringLiteral("background-color: %1; color: %2; border-radius: 6px; "
                                              "padding: 6px 12px; font-weight: 700; %3")
                                   .arg(chip.bg, readable_on(chip.fg, chip.bg), font_size(TypeSize::Small));
    chip_label->setStyleSheet(scoped_style(chip_label, chip_style));

    name_label = new ElidedLabel(this);
    name_label->setTextFormat(Qt::PlainText);
    name_label->setText(name_);
    name_label->setStyleSheet(scoped_style(
        name_label, QStringLiteral("font-weight: bold; %1 border: none; background: transparent;").arg(font_size(TypeSize::Emphasis))));

    const bool locked = record_bool(mapping_data, "device_locked", false);
    lock_btn = new QPushButton(locked ? LOCKED_CAPTION : UNLOCKED_CAPTION, this);
    lock_btn->setFixedSize(22, 22);
    lock_btn->setCursor(Qt::PointingHandCursor);
    lock_btn->setToolTip(locked ? LOCKED_TIP : UNLOCKED_TIP);
    lock_btn->setFocusPolicy(Qt::NoFocus);
    _name_lock_button(locked);
    lock_btn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; "
                                           "%1 padding: 0px; %2 }"
                                           "QPushButton:hover { background-color: %3; border-radius: 4px; }")
                                .arg(font_size(TypeSize::Body), EMOJI_FONT_FAMILY, active_theme.CLR_SURFACE_HOVER));
    connect(lock_btn, &QPushButton::clicked, this, &MappingCard::_on_lock_clicked);

    QString device = record_text(mapping_data, "device");
    if (device.isEmpty())
        device = QStringLiteral("None");
    device_label = new ElidedLabel(this);
    device_label->setTextFormat(Qt::RichText);
    device_label->setText(QStringLiteral("Associated Device: <b>%1</b>").arg(device.toHtmlEscaped()));
    const QString line_style = QStringLiteral("color: %1; %2 border: none; background: transparent;")
                                   .arg(readable_on(active_theme.CLR_MUTED, active_theme.CLR_SURFACE), font_size(TypeSize::Small));
    device_label->setStyleSheet(scoped_style(device_label, line_style));
    // The channel is a label of its own that never shortens: a long device name gives way first.
    const std::optional<int> channel = record_int(mapping_data, "channel");
    if (channel && valid_channel(*channel)) {
        channel_label = new QLabel(QStringLiteral("· Channel <b>%1</b>").arg(*channel), this);
        channel_label->setTextFormat(Qt::RichText);
        channel_label->setStyleSheet(scoped_style(channel_label, line_style));
    }

    auto *device_row = new QHBoxLayout;
    device_row->setContentsMargins(0, 0, 0, 0);
    device_row->setSpacing(5);
    device_row->addWidget(lock_btn);
    device_row->addWidget(device_label);
    if (channel_label)
        device_row->addWidget(channel_label);
    const QString badge = controller_badge_text(mapping_data);
    if (!badge.isEmpty()) {
        options_badge = new QLabel(badge, this);
        options_badge->setToolTip(controller_badge_tip(mapping_data));
        options_badge->setStyleSheet(scoped_style(
            options_badge, QStringLiteral("color: %1; border: 1px solid %2; border-radius: 4px; padding: 0px 4px; "
                                          "%3 font-weight: 700; background: transparent;")
                               .arg(readable_on(active_theme.CLR_ACCENT, active_theme.CLR_SURFACE), active_theme.CLR_BORDER,
                                    font_size(TypeSize::Small))));
        device_row->addWidget(options_badge);
    }
    device_row->addStretch();

    auto *info = new QVBoxLayout;
    info->setSpacing(3);
    info->addWidget(name_label);
    info->addLayout(device_row);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->setSpacing(15);
    layout->addWidget(chip_label);
    layout->addLayout(info, 1);

    if (!is_valid) {
        warning_label = new QLabel(QStringLiteral("⚠️"), this);
        warning_label->setToolTip(failed_check_text(mapping_data));
        warning_label->setAccessibleName(warning_label->toolTip());
        warning_label->setStyleSheet(scoped_style(
            warning_label, font_size(TypeSize::Heading) + QStringLiteral(" border: none; background: transparent; ") + EMOJI_FONT_FAMILY));
        layout->addWidget(warning_label);
    }

    test_btn = action_button(QStringLiteral("▶"), "IconBtn", QStringLiteral("Test Script"), this);
    edit_btn = action_button(QStringLiteral("✏️"), "IconBtn", QStringLiteral("Edit Mapping"), this);
    delete_btn = action_button(QString(), "IconBtnDanger", QStringLiteral("Delete Mapping"), this);
    delete_btn->setIcon(trash_icon(readable_on(active_theme.CLR_DANGER, active_theme.CLR_SURFACE)));
    delete_btn->setIconSize(QSize(18, 18));
    test_btn->setAccessibleName(QStringLiteral("Run %1").arg(name_));
    edit_btn->setAccessibleName(QStringLiteral("Edit %1").arg(name_));
    delete_btn->setAccessibleName(QStringLiteral("Delete %1").arg(name_));
    edit_btn->setStyleSheet(scoped_style(edit_btn, EMOJI_FONT_FAMILY));
    connect(test_btn, &QPushButton::clicked, this, [this] { _send(&MappingCard::test_requested); });
    connect(edit_btn, &QPushButton::clicked, this, [this] { _send(&MappingCard::edit_requested); });
    connect(delete_btn, &QPushButton::clicked, this, [this] { _send(&MappingCard::delete_requested); });
    layout->addWidget(test_btn);
    layout->addWidget(edit_btn);
    layout->addWidget(delete_btn);
}

void MappingCard::disconnect_requests()
{
    disconnect(this, &MappingCard::test_requested, nullptr, nullptr);
    disconnect(this, &MappingCard::edit_requested, nullptr, nullptr);
    disconnect(this, &MappingCard::delete_requested, nullptr, nullptr);
    disconnect(this, &MappingCard::lock_toggled, nullptr, nullptr);
}

bool MappingCard::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete && sending_ > 0) {
        deletion_pending_ = true;
        return true;
    }
    return QFrame::event(event);
}

void MappingCard::_send(void (MappingCard::*signal)())
{
    ++sending_;
    emit (this->*signal)();
    --sending_;
    if (sending_ == 0 && deletion_pending_)
        deleteLater();
}

void MappingCard::_on_lock_clicked()
{
    _animate_lock_fade();
}

void MappingCard::_animate_lock_fade()
{
    // A click during a running crossfade is dropped, so every lock_toggled stands for one
    // click and the caption at rest always matches the number of toggles.
    if (lock_btn->graphicsEffect())
        return;

    auto *effect = new QGraphicsOpacityEffect(lock_btn);
    effect->setOpacity(1.0);
    lock_btn->setGraphicsEffect(effect);

    auto *fade_out = new QPropertyAnimation(effect, "opacity");
    fade_out->setDuration(100);
    fade_out->setStartValue(1.0);
    fade_out->setEndValue(0.0);
    fade_out->setEasingCurve(QEasingCurve::InQuad);
    connect(fade_out, &QPropertyAnimation::finished, this, &MappingCard::_swap_lock_caption);

    auto *fade_in = new QPropertyAnimation(effect, "opacity");
    fade_in->setDuration(150);
    fade_in->setStartValue(0.0);
    fade_in->setEndValue(1.0);
    fade_in->setEasingCurve(QEasingCurve::OutQuad);

    auto *group = new QSequentialAnimationGroup(lock_btn);
    group->addAnimation(fade_out);
    group->addAnimation(fade_in);
    connect(group, &QSequentialAnimationGroup::finished, this, [this] {
        lock_btn->setGraphicsEffect(nullptr);
        _send(&MappingCard::lock_toggled);
    });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void MappingCard::_swap_lock_caption()
{
    const bool was_locked = lock_btn->text() == LOCKED_CAPTION;
    lock_btn->setText(was_locked ? UNLOCKED_CAPTION : LOCKED_CAPTION);
    lock_btn->setToolTip(was_locked ? UNLOCKED_TIP : LOCKED_TIP);
    _name_lock_button(!was_locked);
}

void MappingCard::_name_lock_button(bool locked)
{
    lock_btn->setAccessibleName((locked ? QStringLiteral("Unlock %1") : QStringLiteral("Lock %1")).arg(name_));
    lock_btn->setAccessibleDescription(locked ? LOCKED_TIP : UNLOCKED_TIP);
}

void MappingCard::show_saved_lock(bool locked)
{
    if (lock_btn->graphicsEffect())
        return;
    lock_btn->setText(locked ? LOCKED_CAPTION : UNLOCKED_CAPTION);
    lock_btn->setToolTip(locked ? LOCKED_TIP : UNLOCKED_TIP);
    _name_lock_button(locked);
}

void MappingCard::set_current(bool current)
{
    if (property("current").toBool() == current)
        return;
    setProperty("current", current);
    style()->unpolish(this);
    style()->polish(this);
}

void MappingCard::set_last_run(const LastRun &run)
{
    if (!last_run_label) {
        last_run_label = new QLabel(this);
        last_run_label->setFixedWidth(20);
        last_run_label->setAlignment(Qt::AlignCenter);
        auto *row = static_cast<QHBoxLayout *>(layout());
        row->insertWidget(row->indexOf(test_btn), last_run_label);
    }
    const QString text = last_run_text(run);
    last_run_label->setText(run.ok ? QStringLiteral("✓") : QStringLiteral("✕"));
    last_run_label->setToolTip(text);
    last_run_label->setAccessibleName(text);
    last_run_label->setProperty("lastRun", run.ok ? QStringLiteral("ok") : QStringLiteral("failed"));
    const QString colour = run.ok ? active_theme.CLR_SUCCESS : active_theme.CLR_DANGER;
    last_run_label->setStyleSheet(scoped_style(
        last_run_label, QStringLiteral("color: %1; %2 font-weight: 700; border: none; background: transparent;")
                            .arg(readable_on(colour, active_theme.CLR_SURFACE), font_size(TypeSize::Emphasis))));
    setAccessibleName(spoken_ + QStringLiteral(", ") + text);
}
