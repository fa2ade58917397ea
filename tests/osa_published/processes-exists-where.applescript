-- application: System Events
-- construct: exists (processes where name is X), exists process X after the object
-- outcome: runs
tell application "System Events"
	set open1 to exists (processes where name is "Firefox")
	set open2 to (process "Firefox" exists)
end tell
return {open1, open2}
