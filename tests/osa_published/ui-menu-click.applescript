-- application: System Events
-- construct: click menu item of menu of menu bar item of menu bar
-- outcome: unsupported
-- says: menu bar 1
tell application "System Events"
	tell process "zoom.us"
		click menu item "Mute audio" of menu 1 of menu bar item "Meeting" of menu bar 1
	end tell
end tell
