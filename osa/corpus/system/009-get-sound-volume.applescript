tell application "Spotify" to get sound volume
