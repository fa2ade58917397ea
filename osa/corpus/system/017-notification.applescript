display notification "MIDI: " & 64
