tell application "System Events" to keystroke return
