#pragma once

#include "engine/midi_output.h"
#include "utils/applescript.h"
#include "utils/printed_once.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// Where feedback goes: the input of the device named. Called on script threads.
using FeedbackSender = std::function<void(const QString &device, const MidiBytes &message)>;

// What lights the pad a message came from: the same kind of message, on its channel,
// for its note or controller.
struct FeedbackTarget {
    QString device;
    int status = 0;
    int number = 0;
};

// Turns a script's result into the message that lights the pad of its mapping. Called
// on the script's thread once the script has ended; holds copies only, so it outlives
// the dispatch that made it.
class FeedbackReply {
public:
    FeedbackReply(FeedbackSender sender, std::shared_ptr<PrintedOnce> notes, FeedbackTarget target,
                  std::uint64_t mapping);
    void operator()(const ScriptResult &result) const;

    // The message for a Note On or Note Off (a Note On with the value as velocity) or a
    // Control Change (the same controller): channel kept.
    static FeedbackTarget target_for(const QString &device, int status, int number);

private:
    FeedbackSender _sender;
    std::shared_ptr<PrintedOnce> _notes;
    FeedbackTarget _target;
    std::uint64_t _mapping;
};
