tell application "Finder"
	set n to count of (every file of desktop)
end tell
