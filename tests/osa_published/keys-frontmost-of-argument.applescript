-- application: System Events
-- construct: set frontmost of application process (item 1 of argv) to true
-- outcome: runs
-- args: Firefox
-- prints: tell application "System Events" to set frontmost of process "Firefox" to true
on run argv
	tell application "System Events"
		set frontmost of application process (item 1 of argv) to true
	end tell
end run
