/*
 * Turns one MIDI message into a row of labels. The constructor classifies the message, chooses the
 * badge, info and value texts for that kind, then makes the labels, the accessible name and the
 * layout from them. set_fired can afterwards put one more label into that layout and add its names
 * to the accessible name, so it relies on what the constructor left there.
 */
#include "ui/monitor_event_card.h"

#include "ui/elided_label.h"
#include "ui/plain_label.h"
#include "ui/note_names.h"
#include "utils/midi_message.h"

#include <QHBoxLayout>
#include <QLabel>

MonitorEventCard::MonitorEventCard(int status, int note, int velocity, const QString &timestamp,
                                   const QString &device_name, bool outgoing, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MonitorEvent"));

    const QString kind = classify_message(status, velocity);
    // These defaults stand for a kind that no branch below takes, so such a message still gets a
    // row, with its data shown as plain numbers.
    QString badge_text = QStringLiteral("OTHER");
    QString badge_type = QStringLiteral("Muted");
    QString info = QStringLiteral("Data: %1").arg(note);
    QString value = QStringLiteral("Velocity: %1").arg(velocity);
    if (kind == TRIGGER_NOTE_ON || kind == TRIGGER_NOTE_OFF) {
        badge_text = kind;
        badge_type = kind == TRIGGER_NOTE_ON ? QStringLiteral("Success") : QStringLiteral("Muted");
        // Note 60 reads "60 (C4)".
        info = QStringLiteral("%1 (%2)").arg(note).arg(note_name(note));
    } else if (kind == TRIGGER_CC) {
        badge_text = kind;
        badge_type = QStringLiteral("Accent");
        info = QStringLiteral("CC#%1").arg(note);
        // A controller's second data byte is its value; only notes have a velocity.
        value = QStringLiteral("Value: %1").arg(velocity);
    } else if (kind == TRIGGER_PROGRAM_CHANGE) {
        badge_text = QStringLiteral("PROGRAM");
        badge_type = QStringLiteral("Accent");
        info = QStringLiteral("Program %1").arg(note);
        // A program change carries a single data byte, so there is no second value to show.
        value.clear();
    }
    const int channel = message_channel(status);

    time_label = plain_label(timestamp, "MonitorMutedText", this);
    time_label->setFixedWidth(55);

    badge_label = plain_label(badge_text, "MonitorBadge", this);
    badge_label->setFixedWidth(80);
    badge_label->setAlignment(Qt::AlignCenter);
    // The style sheet picks the badge's fill by this property. It is set before the card is first
    // shown because Qt does not restyle a widget when a dynamic property changes later.
    badge_label->setProperty("badgeType", badge_type);

    info_label = plain_label(info, "MonitorInfoText", this);
    info_label->setMinimumWidth(80);

    // Channel 0 means the message has none. The empty label keeps its fixed width, so the value
    // does not slide left into its place.
    channel_label = plain_label(channel ? QStringLiteral("Ch %1").arg(channel) : QString(),
                                "MonitorMutedText", this);
    channel_label->setFixedWidth(45);

    value_label = plain_label(value, "MonitorMutedText", this);
    value_label->setFixedWidth(95);

    device_label = plain_label<ElidedLabel>(outgoing ? QStringLiteral("→ ") + device_name : device_name,
                                            "MonitorMutedText", this);
    device_label->setMinimumWidth(60);
    if (outgoing) {
        setProperty("direction", QStringLiteral("out"));
        setToolTip(QStringLiteral("Sent to %1 to light its pad").arg(device_name));
    }

    QStringList spoken{timestamp, badge_text, info, channel_label->text(), value, device_name};
    // Empty parts, such as the value of a program change, would otherwise be joined in as stray
    // commas.
    spoken.removeAll(QString());
    setAccessibleName(spoken.join(QStringLiteral(", ")));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(15);
    layout->addWidget(time_label);
    layout->addWidget(badge_label);
    layout->addWidget(info_label);
    layout->addWidget(channel_label);
    layout->addWidget(value_label);
    layout->addStretch();
    layout->addWidget(device_label);
}

// Call this once per card with names: each such call inserts another label, points fired_label at
// it and lengthens the accessible name again.
void MonitorEventCard::set_fired(const QStringList &mapping_names)
{
    if (mapping_names.isEmpty())
        return;
    const QString text = QStringLiteral("→ ") + mapping_names.join(QStringLiteral(", "));
    fired_label = plain_label<ElidedLabel>(text, "MonitorInfoText", this);
    fired_label->setMinimumWidth(60);
    fired_label->setToolTip(mapping_names.join(QLatin1Char('\n')));
    // The cast holds because the constructor installs a QHBoxLayout; another layout type there
    // must be matched here.
    auto *row = static_cast<QHBoxLayout *>(layout());
    // Before the stretch, so the device stays at the right edge.
    row->insertWidget(row->indexOf(value_label) + 1, fired_label, 1);
    setAccessibleName(accessibleName() + QStringLiteral(", ran ") + mapping_names.join(QStringLiteral(", ")));
}
