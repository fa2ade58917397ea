/*
 * Sends pad lights through an output opened on the first send, and reports each distinct failure
 * by device and cause. One mutex covers opening, sending and closing, so close waits for a send in
 * progress and later sends return false.
 */
#include "engine/midi_feedback.h"

#include <exception>
#include <utility>

MidiFeedback::MidiFeedback(Opener open, Printer print) : _open(std::move(open)), _print(std::move(print))
{
}

bool MidiFeedback::send(const QString &device, const MidiBytes &message)
{
    QString error;
    // Stays Failed when opening throws; _output is then still empty, so the next send tries to
    // open again.
    MidiOutput::Outcome outcome = MidiOutput::Outcome::Failed;
    {
        std::lock_guard<std::mutex> hold(_mutex);
        if (_closed)
            return false;
        try {
            if (!_output)
                _output = _open();
            outcome = _output->send(device, message, &error);
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
    }
    // Printing happens after the mutex is released, so it holds up no other sender.
    switch (outcome) {
    case MidiOutput::Outcome::Sent:
        return true;
    case MidiOutput::Outcome::NoInput:
        if (_told.first(QStringLiteral("input ") + device))
            _print(QStringLiteral("[MIDI] No light sent to %1: it has no MIDI input of its name").arg(device));
        break;
    case MidiOutput::Outcome::Failed:
        if (_told.first(QStringLiteral("error ") + device + QLatin1Char(' ') + error))
            _print(QStringLiteral("[MIDI] Light error for %1: %2").arg(device, error));
        break;
    }
    return false;
}

void MidiFeedback::close(bool release)
{
    std::lock_guard<std::mutex> hold(_mutex);
    _closed = true;
    if (release)
        static_cast<void>(_output.release());
    _output.reset();
}
