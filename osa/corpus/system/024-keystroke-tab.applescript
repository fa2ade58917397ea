tell application "System Events" to keystroke tab
