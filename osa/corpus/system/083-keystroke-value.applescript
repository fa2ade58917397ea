set midi_value to 64
tell application "System Events" to keystroke (midi_value as text)
