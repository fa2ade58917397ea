#pragma once

#include <QFrame>

class ElidedLabel;
class QLabel;

// One row of the Live Monitor: time, kind, message, channel, value and device of one MIDI event.
class MonitorEventCard : public QFrame {
    Q_OBJECT

public:
    // `outgoing`: a message the program sent to the device rather than one it received.
    MonitorEventCard(int status, int note, int velocity, const QString &timestamp,
                     const QString &device_name, bool outgoing = false, QWidget *parent = nullptr);

    // Names the mappings this event set off, after the value; nothing when it set off none.
    void set_fired(const QStringList &mapping_names);

    QLabel *time_label;
    QLabel *badge_label;
    QLabel *info_label;
    QLabel *channel_label;
    QLabel *value_label;
    ElidedLabel *device_label;
    ElidedLabel *fired_label = nullptr;
};
