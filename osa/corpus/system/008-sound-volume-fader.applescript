set midi_value to 64
tell application "Spotify" to set sound volume to (midi_value / 127 * 100)
