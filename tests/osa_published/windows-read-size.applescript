-- application: windows
-- construct: size and position of the first window of the frontmost process
-- outcome: runs
tell application "System Events"
	set p to first application process whose frontmost is true
	set {w, h} to size of window 1 of p
	set {x, y} to position of window 1 of p
end tell
return {x, y, w, h}
