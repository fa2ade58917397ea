#include "platform/midi_input_factory.h"

#include "engine/rtmidi_input.h"
#include "platform/linux/jack_midi_input.h"

// Under JACK our own reader serves every input with one client; ALSA keeps RtMidi.
std::unique_ptr<MidiInput> make_platform_input(RtMidi::Api api)
{
    if (api == RtMidi::UNIX_JACK)
        return std::make_unique<JackMidiInput>();
    return RtMidiInput::create(api);
}
