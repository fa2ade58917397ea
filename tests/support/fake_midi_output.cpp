#include "support/fake_midi_output.h"

#include <utility>

FakeMidiOutput::FakeMidiOutput(std::function<QStringList()> inputs, std::function<void(const QString &)> sent)
    : _inputs(std::move(inputs)), _sent(std::move(sent))
{
}

MidiOutput::Outcome FakeMidiOutput::send(const QString &device, const MidiBytes &message, QString *)
{
    if (!_inputs().contains(device))
        return Outcome::NoInput;
    _sent(QStringLiteral("%1 %2 %3 %4").arg(device).arg(message[0]).arg(message[1]).arg(message[2]));
    return Outcome::Sent;
}
