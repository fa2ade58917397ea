set midi_value to 64
say "Level " & midi_value
