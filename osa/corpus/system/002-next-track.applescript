tell application "Spotify" to next track
