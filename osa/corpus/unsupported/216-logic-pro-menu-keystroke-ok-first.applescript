tell application "System Events" to keystroke "r"
tell application "Logic Pro X" to set tempo of front document to 120
