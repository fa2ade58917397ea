set msg to "Note " & 60
tell application "System Events" to keystroke msg
