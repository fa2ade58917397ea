-- jog wheel: skip 15 seconds forward, or back to the start of the track
set jump to 15
tell application "Music"
	set player position to (player position) + jump
	if player position < 5 then set player position to 0
end tell
