-- application: System Events
-- construct: dark mode of appearance preferences, set to its opposite
-- outcome: runs
-- prints: tell application "System Events" to set dark mode of appearance preferences to true
tell application "System Events"
	tell appearance preferences
		set dark mode to not dark mode
	end tell
end tell
