/*
 * Sends MIDI messages to a destination found by its port name and keeps the open port in a map for
 * later messages. A port found closed after a send is dropped, so the next message for that device
 * searches again.
 */
#include "platform/macos/rtmidi_feedback_output.h"

#include <vector>

RtMidiFeedbackOutput::RtMidiFeedbackOutput(RtMidi::Api api) : _api(api)
{
}

MidiOutput::Outcome RtMidiFeedbackOutput::send(const QString &device, const MidiBytes &message, QString *error)
{
    auto known = _outputs.find(device);
    if (known == _outputs.end()) {
        auto output = std::make_unique<RtMidiOut>(_api, "Korvane feedback");
        const unsigned int count = output->getPortCount();
        // A position equal to count means "not found". The loop stops at the first match, so the
        // earlier of two ports with the same name is used.
        unsigned int position = count;
        for (unsigned int i = 0; i < count && position == count; ++i) {
            if (QString::fromStdString(output->getPortName(i)) == device)
                position = i;
        }
        if (position == count)
            return Outcome::NoInput;
        output->openPort(position);
        // The map gets its entry only after openPort returns, so an exception there leaves nothing
        // behind.
        known = _outputs.emplace(device, std::move(output)).first;
    }
    const std::vector<unsigned char> bytes(message.begin(), message.end());
    known->second->sendMessage(&bytes);
    if (!known->second->isPortOpen()) {
        *error = QStringLiteral("the port has closed");
        _outputs.erase(known);
        return Outcome::Failed;
    }
    return Outcome::Sent;
}
