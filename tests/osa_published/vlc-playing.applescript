-- application: VLC
-- construct: if (not playing) then play, next
-- outcome: runs
-- prints: tell application "VLC" to play
tell application "VLC"
	if (not playing) then
		play
	end if
	next
end tell
