tell application "System Events" to key code 124 using {control down}
