tell application "Spotify" to playpause
tell application "Mail" to check for new mail
