tell application "System Events" to keystroke space using {shift down}
