"MIDI Fader" contains "fader"
