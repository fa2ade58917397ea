set midiValue to 127
tell application "Spotify" to set sound volume to (midiValue / 127 * 100)
