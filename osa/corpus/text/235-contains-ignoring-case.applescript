"MIDI Controller" contains "controller"
