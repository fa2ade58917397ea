-- application: Spotify
-- construct: spotify url and id of the current track, split on ":"
-- outcome: runs
tell application "Spotify"
	set u to spotify url of current track
	set i to id of current track
end tell
set AppleScript's text item delimiters to ":"
set parts to text items of u
set AppleScript's text item delimiters to ""
return (count of parts) & i
