#pragma once

#include "engine/midi_input.h"

// The platform's MIDI inputs over the given library interface; throws when it cannot
// make one.
std::unique_ptr<MidiInput> make_platform_input(RtMidi::Api api);
