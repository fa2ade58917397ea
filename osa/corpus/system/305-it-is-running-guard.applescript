tell application "Music"
	if it is running then
		playpause
	else
		"closed"
	end if
end tell
