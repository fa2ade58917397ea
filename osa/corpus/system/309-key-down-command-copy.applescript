tell application "System Events"
	key down command
	keystroke "c"
	key up command
end tell
