quit application "Music"
quit application "Spotify"
