tell application "System Events" to key code 49 using {command down}
