#pragma once

#include "utils/controller_options.h"

#include <QString>
#include <QWidget>

#include <vector>

class DropdownButton;
class QCheckBox;
class QLabel;

// The editor's options for controllers with lights, endless encoders and velocity pads.
// Shows only what the trigger type can use, and gives only that back.
class ControllerOptionsBox : public QWidget {
    Q_OBJECT

public:
    explicit ControllerOptionsBox(QWidget *parent = nullptr);

    ControllerOptions options() const;
    void set_options(const ControllerOptions &options);
    void set_trigger_type(const QString &type);

    // MIDI learn took this controller: its next values tell whether it is an endless
    // encoder, and if so its encoding is chosen and said so.
    void listen_for_encoder(int controller, const QString &device);
    bool listening_for_encoder() const { return _encoder >= 0; }
    // One incoming message, while listening.
    void hear(int status, int number, int value, const QString &device);

    QCheckBox *feedback_cb = nullptr;
    QLabel *relative_label = nullptr;
    DropdownButton *relative_input = nullptr;
    QLabel *relative_hint = nullptr;
    QCheckBox *velocity_cb = nullptr;

signals:
    // The controller's value is read as relative steps, so the value range does not apply.
    void relative_changed(bool relative);

private:
    QString _type;
    bool _chosen_by_learn = false;
    int _encoder = -1;
    QString _encoder_device;
    std::vector<int> _heard;
};
