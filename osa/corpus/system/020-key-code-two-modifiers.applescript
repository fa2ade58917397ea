tell application "System Events" to key code 53 using {command down, option down}
