tell application "iTunes"
	next track
end tell
