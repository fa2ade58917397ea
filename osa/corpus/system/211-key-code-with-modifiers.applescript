tell application "System Events" to key code 123 using {option down}
