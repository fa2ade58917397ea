tell application "Safari" to activate
delay 0.2
tell application "System Events" to keystroke "r" using {command down}
