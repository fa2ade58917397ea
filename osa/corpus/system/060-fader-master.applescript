set midi_value to 127
set v to round (midi_value / 127 * 100)
set volume output volume v
