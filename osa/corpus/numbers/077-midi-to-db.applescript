set midi_value to 127
set gain to midi_value / 127
return gain * 6
