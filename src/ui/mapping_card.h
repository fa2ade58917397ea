#pragma once

#include "ui/last_run.h"
#include "utils/config.h"

#include <QFrame>

class ElidedLabel;
class QLabel;
class QPushButton;

// One mapping in the list: trigger chip, name, device with its padlock, and the actions.
// Built once from its record and never updated; the list is redrawn instead.
class MappingCard : public QFrame {
    Q_OBJECT

public:
    explicit MappingCard(const Json &mapping_data, bool is_valid = true, QWidget *parent = nullptr);

    // Lets go of whoever listens to the four requests, for a card moved to another row.
    void disconnect_requests();
    // Shows the focus ring of the list's chosen card while the list has the keyboard.
    void set_current(bool current);
    QString name() const { return name_; }
    // Shows the padlock as the saved record has it: a refused or cancelled toggle must not
    // leave the caption of the click behind.
    void show_saved_lock(bool locked);
    // Shows how the script last ended, beside the actions.
    void set_last_run(const LastRun &run);

    QLabel *chip_label;
    ElidedLabel *name_label;
    ElidedLabel *device_label;
    // Only for a mapping that listens to one channel.
    QLabel *channel_label = nullptr;
    QLabel *warning_label = nullptr;
    // None until the script has run.
    QLabel *last_run_label = nullptr;
    // Shown when the mapping lights its pad, reads an encoder or passes velocity.
    QLabel *options_badge = nullptr;
    QPushButton *lock_btn;
    QPushButton *test_btn;
    QPushButton *edit_btn;
    QPushButton *delete_btn;

signals:
    void test_requested();
    void edit_requested();
    void delete_requested();
    void lock_toggled();

protected:
    bool event(QEvent *event) override;

private:
    // Emits one of the card's own signals. A deferred deletion that arrives while a receiver
    // is still handling it (a nested event loop, such as a question box) waits until the
    // handler has returned, so the card is never destroyed under its own emission.
    void _send(void (MappingCard::*signal)());
    void _on_lock_clicked();
    void _animate_lock_fade();
    void _swap_lock_caption();
    void _name_lock_button(bool locked);

    QString name_;
    QString spoken_;

    int sending_ = 0;
    bool deletion_pending_ = false;
};
