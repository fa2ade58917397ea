/*
 * Lays out a failed script run as a row that takes its object names and badge from the MIDI event
 * rows, so the same style rules draw both. Everything is set in the constructor, and the labels
 * are not changed afterwards here.
 */
#include "ui/script_failure_card.h"

#include "ui/elided_label.h"
#include "ui/plain_label.h"

#include <QHBoxLayout>
#include <QLabel>

ScriptFailureCard::ScriptFailureCard(const QString &timestamp, const QString &mapping_name,
                                     const QString &error_line, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MonitorEvent"));
    setProperty("failed", true);

    time_label = plain_label(timestamp, "MonitorMutedText", this);
    // This width and the badge's match those in MonitorEventCard, which keeps the two kinds of row
    // aligned.
    time_label->setFixedWidth(55);

    badge_label = plain_label(QStringLiteral("FAILED"), "MonitorBadge", this);
    badge_label->setFixedWidth(80);
    badge_label->setAlignment(Qt::AlignCenter);
    badge_label->setProperty("badgeType", QStringLiteral("Danger"));

    name_label = plain_label<ElidedLabel>(mapping_name, "MonitorInfoText", this);
    name_label->setMinimumWidth(60);

    error_label = plain_label<ElidedLabel>(error_line, "MonitorErrorText", this);
    error_label->setMinimumWidth(80);

    // Holds both texts in full, as the labels may cut them short.
    setToolTip(QStringLiteral("%1 failed: %2").arg(mapping_name, error_line));
    setAccessibleName(QStringLiteral("%1, script failed, %2, %3").arg(timestamp, mapping_name, error_line));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(15);
    layout->addWidget(time_label);
    layout->addWidget(badge_label);
    layout->addWidget(name_label);
    // The stretch gives spare width to the error.
    layout->addWidget(error_label, 1);
}
