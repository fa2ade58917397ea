#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// The small activity light that stays lit briefly after each MIDI event.
class MidiLed : public QWidget {
    Q_OBJECT

public:
    static constexpr int FLASH_MS = 150;

    explicit MidiLed(QWidget *parent = nullptr);

    void flash();
    bool is_lit() const { return lit_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void _deactivate();

    bool lit_ = false;
    // Kept from creation: a lit light keeps the appearance it was made in.
    QColor lit_colour_;
    QTimer timer_;
};
