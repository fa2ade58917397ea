activate application "Music"
