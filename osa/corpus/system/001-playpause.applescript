tell application "Spotify" to playpause
