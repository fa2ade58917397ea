tell application "Music" to quit
