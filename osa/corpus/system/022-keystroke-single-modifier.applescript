tell application "System Events" to keystroke "c" using command down
