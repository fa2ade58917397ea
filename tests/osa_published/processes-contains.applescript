-- application: System Events
-- construct: (name of processes) contains X inside a handler
-- outcome: runs
on isRunning(appName)
	tell application "System Events" to (name of processes) contains appName
end isRunning
if isRunning("Spotify") then
	tell application "Spotify" to playpause
end if
