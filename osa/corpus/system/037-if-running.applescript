if application "Spotify" is running then tell application "Spotify" to playpause
return
