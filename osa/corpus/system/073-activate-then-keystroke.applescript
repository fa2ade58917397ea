tell application "TextEdit" to activate
delay 0.5
tell application "System Events" to keystroke "n" using command down
