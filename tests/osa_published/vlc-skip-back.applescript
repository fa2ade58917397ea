-- application: VLC
-- construct: current time read and set, duration of current item, if without then
-- outcome: runs
-- prints: tell application "VLC" to set player position to 0
tell application "VLC"
	set position to current time - 10
	set longest to duration of current item
	if position < 0
		set position to 0
	else if position > longest
		set position to longest
	end if
	set current time to position
end tell
