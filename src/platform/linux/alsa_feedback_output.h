#pragma once

#include "engine/midi_output.h"

#include <alsa/asoundlib.h>

#include <QHash>
#include <QString>

// The program's MIDI output under ALSA: one sequencer client with one port, which sends
// each message straight to the writable port of the device's own client.
class AlsaFeedbackOutput : public MidiOutput {
public:
    // Throws when the sequencer cannot be opened.
    AlsaFeedbackOutput();
    ~AlsaFeedbackOutput() override;
    AlsaFeedbackOutput(const AlsaFeedbackOutput &) = delete;
    AlsaFeedbackOutput &operator=(const AlsaFeedbackOutput &) = delete;

    Outcome send(const QString &device, const MidiBytes &message, QString *error) override;

private:
    // The writable port of the client that `device` ("client:port", as inputs name it)
    // belongs to: the port of the same name first. Invalid when there is none.
    snd_seq_addr_t _input_of(const QString &device);
    int _output(const snd_seq_addr_t &destination, const MidiBytes &message);

    snd_seq_t *_seq = nullptr;
    int _port = -1;
    QHash<QString, snd_seq_addr_t> _destinations;
};
