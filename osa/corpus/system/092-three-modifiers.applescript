tell application "System Events" to keystroke "s" using {command down, shift down, option down}
