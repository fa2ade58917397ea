tell application "System Events"
	keystroke "t" using command down
end tell
