/*
 * Makes the feedback output on RtMidi, handing the interface on.
 */
#include "platform/midi_output_factory.h"

#include "platform/macos/rtmidi_feedback_output.h"

std::unique_ptr<MidiOutput> make_platform_output(RtMidi::Api api)
{
    return std::make_unique<RtMidiFeedbackOutput>(api);
}
