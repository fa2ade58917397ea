-- application: System Events
-- construct: key down shift, keystroke, key up shift in a loop over characters
-- outcome: runs
-- prints: tell application "System Events" to key down shift
tell application "System Events"
	repeat with c in characters of "Ab"
		if (id of c) ≥ 65 and (id of c) ≤ 90 then
			key down shift
			keystroke c
			key up shift
		else
			keystroke c
		end if
	end repeat
end tell
