-- show what is playing when the pad is hit
tell application "Spotify"
	set trackName to name of current track
	set trackArtist to artist of current track
	set secs to (duration of current track) / 1000
end tell
display notification trackArtist & " – " & trackName with title "Now playing (" & (round secs) & " s)"
