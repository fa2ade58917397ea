set midi_value to 0
set pan to (midi_value - 64) / 64
return pan
