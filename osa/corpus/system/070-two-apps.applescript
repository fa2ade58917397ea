tell application "Spotify" to pause
tell application "Music" to play
