application "Spotify" is running
