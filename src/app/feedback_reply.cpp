/*
 * Lights a pad according to its script's result. target_for works out which light to address from
 * the status and number of a message, and the call operator later reads a value from the result
 * text and hands the sender three bytes: status, number, value.
 */
#include "app/feedback_reply.h"

#include "utils/console.h"
#include "utils/controller_options.h"

#include <utility>

FeedbackReply::FeedbackReply(FeedbackSender sender, std::shared_ptr<PrintedOnce> notes, FeedbackTarget target,
                             std::uint64_t mapping)
    : _sender(std::move(sender)), _notes(std::move(notes)), _target(std::move(target)), _mapping(mapping)
{
}

FeedbackTarget FeedbackReply::target_for(const QString &device, int status, int number)
{
    const int channel_bits = status & 0x0F;
    // Whatever is not a Control Change becomes a Note On: 0x83 gives 0x93, while 0xB2 stays 0xB2.
    const bool control_change = (status & 0xF0) == 0xB0;
    return FeedbackTarget{device, (control_change ? 0xB0 : 0x90) | channel_bits, number & 0x7F};
}

void FeedbackReply::operator()(const ScriptResult &result) const
{
    // A failed run has printed its error already; the light stays as it was.
    if (!result.success || !_sender)
        return;
    const std::optional<int> value = feedback_value(result.text);
    if (!value) {
        // The key is the mapping's number, not the text, so a script whose bad result varies still
        // counts as one case.
        if (_notes && _notes->first(QString::number(_mapping)))
            print_line(QStringLiteral("[MIDI] No light sent: the script's result \"%1\" is not a whole number "
                                      "0 to 127, true or false")
                           .arg(result.text.left(80)));
        return;
    }
    _sender(_target.device, MidiBytes{static_cast<unsigned char>(_target.status),
                                      static_cast<unsigned char>(_target.number), static_cast<unsigned char>(*value)});
}
