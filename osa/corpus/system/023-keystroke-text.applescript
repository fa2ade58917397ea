tell application "System Events" to keystroke "hello"
