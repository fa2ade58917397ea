tell application "System Events" to key code 6 using {command down}
