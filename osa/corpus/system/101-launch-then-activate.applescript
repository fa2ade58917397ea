launch application "Music"
tell application "Music" to activate
