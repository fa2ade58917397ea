tell application "Music" to play
