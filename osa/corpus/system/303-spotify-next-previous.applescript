tell application "Spotify"
	next track
	previous track
end tell
