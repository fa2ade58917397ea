tell application "Spotify" to player state
