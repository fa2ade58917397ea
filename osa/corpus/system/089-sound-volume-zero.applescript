tell application "Spotify" to set sound volume to 0
