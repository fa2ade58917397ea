set midi_value to 100
display notification "Volume: " & (round (midi_value / 127 * 100)) with title "Korvane"
