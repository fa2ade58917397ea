#pragma once

#include "engine/midi_output.h"
#include "utils/printed_once.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

// Sends the lights of pads back to their devices. The output is opened with the first
// message, so only a program with a mapping that lights its pad has one. Called from
// script threads; shared with them, so it outlives the engine that closes it.
class MidiFeedback {
public:
    using Opener = std::function<std::unique_ptr<MidiOutput>()>;
    using Printer = std::function<void(const QString &line)>;

    MidiFeedback(Opener open, Printer print);

    // True when the message went out.
    bool send(const QString &device, const MidiBytes &message);
    // Nothing is sent afterwards. `release`: the output belongs to a service that no
    // longer answers, so it is let go without being called.
    void close(bool release);

private:
    Opener _open;
    Printer _print;
    PrintedOnce _told;
    std::mutex _mutex;
    std::unique_ptr<MidiOutput> _output;
    bool _closed = false;
};
