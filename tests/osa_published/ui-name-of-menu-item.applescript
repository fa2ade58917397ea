-- application: System Events
-- construct: if name of menu item 2 of menu … is "Pause" then
-- outcome: unsupported
-- says: menu bar 1
tell application "System Events"
	tell process "Music"
		if name of menu item 2 of menu "Controls" of menu bar 1 is "Pause" then
			click menu item 2 of menu "Controls" of menu bar 1
		end if
	end tell
end tell
