/*
 * Makes every input through RtMidi, whichever interface is asked for.
 */
#include "platform/midi_input_factory.h"

#include "engine/rtmidi_input.h"

std::unique_ptr<MidiInput> make_platform_input(RtMidi::Api api)
{
    return RtMidiInput::create(api);
}
