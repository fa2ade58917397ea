set midi_value to 32
(midi_value * 100) div 127
