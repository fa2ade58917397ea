-- application: Music
-- construct: if exists current track then, name and artist of the current track
-- outcome: runs
tell application "Music"
	if exists current track then
		return (name of current track) & " - " & (artist of current track)
	end if
end tell
return ""
