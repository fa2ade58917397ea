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
    // Lit or not, in the appearance now in force, clear enough of the sidebar to be seen.
    QColor shown_colour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void _deactivate();

    bool lit_ = false;
    QTimer timer_;
};
