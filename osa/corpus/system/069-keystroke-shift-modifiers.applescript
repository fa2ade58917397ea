tell application "System Events" to keystroke "z" using {command down, shift down}
