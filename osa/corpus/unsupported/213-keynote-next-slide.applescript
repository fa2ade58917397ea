tell application "Keynote"
	tell front document to show next
end tell
