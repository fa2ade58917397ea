/*
 * Builds the option rows of the mapping editor and translates between them and a ControllerOptions
 * value. The trigger type decides which rows show and which choices options() reports, while
 * hidden widgets keep their state. Each change of type or encoding is announced through
 * relative_changed. After listen_for_encoder names a controller, hear() collects its values until
 * there are enough to guess the encoding, and then stops listening by itself.
 */
#include "ui/controller_options_box.h"

#include "ui/dropdown_button.h"
#include "utils/midi_message.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString ABSOLUTE_TEXT = QStringLiteral("Absolute (0-127)");

// The encodings as the editor offers them, in the order of their stored texts.
const std::vector<std::pair<RelativeMode, QString>> &mode_captions()
{
    // The captions also serve as keys: mode_of finds a mode by comparing the whole text, so two
    // entries must not share one caption.
    static const std::vector<std::pair<RelativeMode, QString>> captions{
        {RelativeMode::Absolute, ABSOLUTE_TEXT},
        {RelativeMode::TwosComplement, QStringLiteral("Relative: 1 up, 127 down")},
        {RelativeMode::BinaryOffset, QStringLiteral("Relative: 65 up, 63 down")},
        {RelativeMode::SignMagnitude, QStringLiteral("Relative: 1 up, 65 down")},
    };
    return captions;
}

QString caption_of(RelativeMode mode)
{
    for (const auto &[each, caption] : mode_captions()) {
        if (each == mode)
            return caption;
    }
    // A mode missing from the list shows as absolute, just as mode_of reads an unknown caption as
    // absolute.
    return ABSOLUTE_TEXT;
}

RelativeMode mode_of(const QString &caption)
{
    for (const auto &[mode, each] : mode_captions()) {
        if (each == caption)
            return mode;
    }
    return RelativeMode::Absolute;
}

// Values enough to tell an encoder from a knob moved slowly.
constexpr std::size_t VALUES_HEARD = 3;

} // namespace

ControllerOptionsBox::ControllerOptionsBox(QWidget *parent) : QWidget(parent)
{
    feedback_cb = new QCheckBox(QStringLiteral("Light the pad with the script's result"), this);
    feedback_cb->setToolTip(QStringLiteral("A result of 0 to 127, true or false goes back to the device "
                                           "as the same note or controller"));

    relative_label = new QLabel(QStringLiteral("Encoder:"), this);
    relative_input = new DropdownButton(this);
    QStringList captions;
    for (const auto &entry : mode_captions())
        captions.append(entry.second);
    relative_input->addItems(captions);
    relative_input->setCurrentText(ABSOLUTE_TEXT);
    relative_input->setToolTip(QStringLiteral("An endless encoder sends steps: midi_value is then the "
                                              "signed step, and steps sent during a run are added up"));
    // Connected after the first caption is set, so that choice emits nothing.
    connect(relative_input, &DropdownButton::currentTextChanged, this,
            [this](const QString &caption) { emit relative_changed(mode_of(caption) != RelativeMode::Absolute); });
    relative_hint = new QLabel(QStringLiteral("chosen by MIDI learn"), this);
    relative_hint->setObjectName(QStringLiteral("MutedNote"));
    relative_hint->setToolTip(QStringLiteral("This control sent the steps of an endless encoder. "
                                             "Choose Absolute if it is not one."));

    velocity_cb = new QCheckBox(QStringLiteral("Pass velocity into script as midi_value variable"), this);

    auto *relative_row = new QHBoxLayout;
    relative_row->setContentsMargins(0, 0, 0, 0);
    relative_row->setSpacing(8);
    relative_row->addWidget(relative_label);
    relative_row->addWidget(relative_input);
    relative_row->addWidget(relative_hint);
    relative_row->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(feedback_cb);
    layout->addLayout(relative_row);
    layout->addWidget(velocity_cb);
    // Rows keep their place whatever the type shows, so the form below never moves.
    for (QWidget *widget : {static_cast<QWidget *>(feedback_cb), static_cast<QWidget *>(relative_label),
                            static_cast<QWidget *>(relative_input), static_cast<QWidget *>(relative_hint),
                            static_cast<QWidget *>(velocity_cb)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    set_trigger_type(TRIGGER_NOTE_ON);
}

ControllerOptions ControllerOptionsBox::options() const
{
    ControllerOptions options;
    // The boxes stay checked while hidden, so the type is tested again here. A velocity tick made
    // for TRIGGER_NOTE_ON is not reported once the type is TRIGGER_CC, yet returns when the type
    // is switched back.
    options.feedback = (_type == TRIGGER_NOTE_ON || _type == TRIGGER_NOTE_OFF || _type == TRIGGER_CC)
        && feedback_cb->isChecked();
    if (_type == TRIGGER_CC)
        options.relative = mode_of(relative_input->currentText());
    options.pass_velocity = _type == TRIGGER_NOTE_ON && velocity_cb->isChecked();
    return options;
}

void ControllerOptionsBox::set_options(const ControllerOptions &options)
{
    feedback_cb->setChecked(options.feedback);
    relative_input->setCurrentText(caption_of(options.relative));
    velocity_cb->setChecked(options.pass_velocity);
}

void ControllerOptionsBox::set_trigger_type(const QString &type)
{
    _type = type;
    const bool is_cc = type == TRIGGER_CC;
    feedback_cb->setVisible(type == TRIGGER_NOTE_ON || type == TRIGGER_NOTE_OFF || is_cc);
    relative_label->setVisible(is_cc);
    relative_input->setVisible(is_cc);
    relative_hint->setVisible(is_cc && _chosen_by_learn);
    velocity_cb->setVisible(type == TRIGGER_NOTE_ON);
    // Emitted on every call, even when the encoding is the same, because the answer also depends
    // on the type: a relative encoding counts only under TRIGGER_CC.
    emit relative_changed(is_cc && mode_of(relative_input->currentText()) != RelativeMode::Absolute);
}

void ControllerOptionsBox::listen_for_encoder(int controller, const QString &device)
{
    _encoder = controller;
    _encoder_device = device;
    // Values of a control learned earlier must not be mixed into the new guess.
    _heard.clear();
}

void ControllerOptionsBox::hear(int status, int number, int value, const QString &device)
{
    // An _encoder of -1 means nobody is listening. Other controllers, other devices and other
    // kinds of message are skipped without ending the listening.
    if (_encoder < 0 || classify_kind(status, value) != TriggerKind::ControlChange || number != _encoder
        || device != _encoder_device)
        return;
    _heard.push_back(value);
    if (_heard.size() < VALUES_HEARD)
        return;
    // Listening ends with the third value whatever the guess says, so listening_for_encoder() is
    // already false when the signals below go out.
    _encoder = -1;
    const std::optional<RelativeMode> mode = guess_relative_mode(_heard);
    // An encoding already picked is left alone; the guess only replaces Absolute.
    if (!mode || _type != TRIGGER_CC || mode_of(relative_input->currentText()) != RelativeMode::Absolute)
        return;
    // This goes through currentTextChanged, so relative_changed(true) follows just as if the user
    // had chosen the entry.
    relative_input->setCurrentText(caption_of(*mode));
    _chosen_by_learn = true;
    relative_hint->show();
}
