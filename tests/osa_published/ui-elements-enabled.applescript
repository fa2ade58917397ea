-- application: System Events
-- construct: if UI elements enabled then … else … end if (GUI scripting has no counterpart here)
-- outcome: unsupported
-- says: ui elements enabled
tell application "System Events"
	if UI elements enabled then
		set ok to "yes"
	else
		set ok to "no"
	end if
end tell
return ok
