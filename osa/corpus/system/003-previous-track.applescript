tell application "Spotify" to previous track
