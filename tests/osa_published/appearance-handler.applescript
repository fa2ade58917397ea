-- application: System Events
-- construct: dark mode set from a handler's parameter, read back with of
-- outcome: runs
-- prints: tell application "System Events" to set dark mode of appearance preferences to false
on useDark(wanted)
	tell application "System Events"
		tell appearance preferences to set dark mode to wanted
		return dark mode of appearance preferences
	end tell
end useDark
useDark(false)
