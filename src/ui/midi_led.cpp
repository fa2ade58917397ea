/*
 * Lights a small dot for FLASH_MS after each flash() and lets a single-shot timer put it out. The
 * lit flag decides the colour, which is worked out afresh at each paint, while the accessible
 * description changes alongside it for screen readers.
 */
#include "ui/midi_led.h"

#include "ui/contrast.h"
#include "ui/theme.h"

#include <QPainter>

namespace {

const QString IDLE_TEXT = QStringLiteral("Idle");
const QString LIT_TEXT = QStringLiteral("MIDI event received");

} // namespace

MidiLed::MidiLed(QWidget *parent) : QWidget(parent)
{
    setFixedSize(14, 14);
    setAccessibleName(QStringLiteral("MIDI activity"));
    setAccessibleDescription(IDLE_TEXT);
    timer_.setSingleShot(true);
    timer_.setInterval(FLASH_MS);
    connect(&timer_, &QTimer::timeout, this, &MidiLed::_deactivate);
}

void MidiLed::flash()
{
    lit_ = true;
    setAccessibleDescription(LIT_TEXT);
    update();
    // Starting a running timer begins its interval again: a second event 100 ms into a flash keeps
    // the light on until 250 ms after the first.
    timer_.start();
}

void MidiLed::_deactivate()
{
    lit_ = false;
    setAccessibleDescription(IDLE_TEXT);
    update();
}

QColor MidiLed::shown_colour() const
{
    // An indicator that is only a colour must stand out from what is around it (3:1).
    const QString colour = lit_ ? active_theme.CLR_SUCCESS : active_theme.CLR_BORDER;
    return QColor(readable_on(colour, active_theme.CLR_SURFACE, OUTLINE_CONTRAST));
}

void MidiLed::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shown_colour());
    painter.drawEllipse(2, 2, 10, 10);
}
