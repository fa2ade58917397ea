tell application "System Events"
	if (name of processes) contains "Music" then
		set frontmost of process "Music" to true
		keystroke " "
	else
		return "Music is not open"
	end if
end tell
