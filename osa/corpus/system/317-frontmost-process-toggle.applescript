-- pad 3: bring OBS forward unless it already is
tell application "System Events"
	if not (frontmost of process "obs") then
		set frontmost of process "obs" to true
	end if
end tell
