tell application "Music" to playpause
