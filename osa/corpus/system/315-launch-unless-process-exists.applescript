-- start Spotify only when it is not already running, then play
tell application "System Events"
	set isRunning to exists process "Spotify"
end tell
if not isRunning then
	tell application "Spotify" to activate
end if
tell application "Spotify" to play
