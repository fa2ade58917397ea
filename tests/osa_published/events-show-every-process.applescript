-- application: System Events
-- construct: set a property of every process at once, before listing the visible ones
-- outcome: unsupported
-- says: set visible of every application process
tell application "System Events"
	set visible of every application process to true
	set shown to name of every process whose visible is true
end tell
