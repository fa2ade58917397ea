tell application "Spotify" to set sound volume to (sound volume + 10)
