-- application: Spotify
-- construct: current track kept in a variable, its artist, name and id read from it
-- outcome: runs
-- prints: tell application "Spotify" to get current track
tell application "Spotify"
	set playingNow to current track
	set label to (artist of playingNow) & " / " & (name of playingNow)
	set trackId to id of playingNow
end tell
