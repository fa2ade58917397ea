-- application: Music
-- construct: song repeat compared with and set to off, all and one
-- outcome: runs
-- prints: tell application "Music" to get repeating
-- prints: tell application "Music" to set repeating to all
tell application "Music"
	if song repeat is off then
		set song repeat to all
	else if song repeat is all then
		set song repeat to one
	else
		set song repeat to off
	end if
end tell
