tell application "Logic Pro X" to get name of every track
