-- application: windows
-- construct: position and size of window 1 of a process, set in a tell window block
-- outcome: runs
-- prints: tell application "Terminal" to set bounds of window 1 to {100, 50, 1060, 590}
-- prints: tell application "Terminal" to set bounds of window 1 to {0, 0, 800, 600}
tell application "System Events" to tell process "Terminal"
	tell window 1
		set position to {100, 50}
		set size to {800, 600}
	end tell
end tell
