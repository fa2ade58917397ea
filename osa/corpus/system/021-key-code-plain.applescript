tell application "System Events" to key code 49
