tell application "Spotify"
    playpause
end tell
