#include "platform/midi_output_factory.h"

#include "platform/linux/alsa_feedback_output.h"
#include "platform/linux/jack_feedback_output.h"

// The output goes through the same service as the inputs.
std::unique_ptr<MidiOutput> make_platform_output(RtMidi::Api api)
{
    if (api == RtMidi::UNIX_JACK)
        return std::make_unique<JackFeedbackOutput>();
    return std::make_unique<AlsaFeedbackOutput>();
}
