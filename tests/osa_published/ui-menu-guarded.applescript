-- application: zoom.us
-- construct: UI scripting behind an is-running guard
-- outcome: runs
if application "zoom.us" is running then
	tell application "System Events" to tell process "zoom.us"
		click menu item "Mute audio" of menu 1 of menu bar item "Meeting" of menu bar 1
	end tell
	return "clicked"
end if
return "not running"
