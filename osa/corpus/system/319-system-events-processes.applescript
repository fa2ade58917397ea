tell application "System Events"
	set names to name of every process whose visible is true
end tell
