-- hold Cmd+Shift while tapping arrows to extend a selection
tell application "System Events"
	key down {command, shift}
	repeat 3 times
		key code 124
	end repeat
	key up {command, shift}
end tell
