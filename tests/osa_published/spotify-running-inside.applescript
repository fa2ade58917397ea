-- application: Spotify
-- construct: if it is running / if not running inside the application's tell
-- outcome: runs
tell application "Spotify"
	if not running then return "off"
	if it is running then
		return name of current track
	end if
end tell
