-- application: System Events
-- construct: if dark mode then … else … end if inside the tell
-- outcome: runs
-- prints: tell application "System Events" to set dark mode of appearance preferences to true
tell application "System Events"
	tell appearance preferences
		if dark mode then
			set dark mode to false
			set said to "light"
		else
			set dark mode to true
			set said to "dark"
		end if
	end tell
end tell
return said
