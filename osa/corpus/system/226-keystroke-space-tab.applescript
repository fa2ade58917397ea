tell application "System Events"
	keystroke space
	keystroke tab using {shift down}
end tell
