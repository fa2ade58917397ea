#include "ui/midi_led.h"

#include "ui/theme.h"

#include <QPainter>

MidiLed::MidiLed(QWidget *parent)
    : QWidget(parent), lit_colour_(active_theme.CLR_SUCCESS)
{
    setFixedSize(14, 14);
    timer_.setSingleShot(true);
    timer_.setInterval(FLASH_MS);
    connect(&timer_, &QTimer::timeout, this, &MidiLed::_deactivate);
}

void MidiLed::flash()
{
    lit_ = true;
    update();
    timer_.start();
}

void MidiLed::_deactivate()
{
    lit_ = false;
    update();
}

void MidiLed::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit_ ? lit_colour_ : QColor(active_theme.CLR_BORDER));
    painter.drawEllipse(2, 2, 10, 10);
}
