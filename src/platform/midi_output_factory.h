#pragma once

#include "engine/midi_output.h"

// The platform's MIDI output over the given library interface; throws when it cannot
// make one.
std::unique_ptr<MidiOutput> make_platform_output(RtMidi::Api api);
