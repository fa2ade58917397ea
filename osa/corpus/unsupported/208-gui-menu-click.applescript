tell application "System Events"
	tell process "Safari"
		click menu item "New Window" of menu "File" of menu bar 1
	end tell
end tell
