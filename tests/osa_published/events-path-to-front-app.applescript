-- application: System Events
-- construct: path to frontmost application as text, searched for an application's name
-- outcome: runs
-- prints: tell application "System Events" to get name of first process whose frontmost is true
tell application "System Events"
	set frontPath to (path to frontmost application as text)
	if frontPath contains "Editor" then
		set visible of application process "Editor" to false
	end if
end tell
