-- application: System Events
-- construct: name of first application process whose frontmost is true
-- outcome: runs
tell application "System Events"
	set frontName to name of first application process whose frontmost is true
end tell
return frontName
