-- application: System Events
-- construct: activate an application, then send it keys
-- outcome: runs
-- prints: tell application "zoom.us" to activate
-- prints: tell application "System Events" to keystroke "a" using {shift down, command down}
tell application "zoom.us"
	activate
	tell application "System Events"
		keystroke "a" using {shift down, command down}
	end tell
end tell
