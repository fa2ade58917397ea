-- application: System Events
-- construct: tell process … to set frontmost to true, then a key code
-- outcome: runs
-- prints: tell application "System Events" to set frontmost of process "Terminal" to true
-- prints: tell application "System Events" to key code 36
tell application "System Events"
	tell process "Terminal" to set frontmost to true
	key code 36
end tell
