-- application: System Events
-- construct: first process where it is frontmost
-- outcome: runs
tell application "System Events"
	set p to first process where it is frontmost
	name of p
end tell
