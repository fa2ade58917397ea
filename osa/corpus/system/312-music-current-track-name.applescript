tell application "Music" to get name of current track
