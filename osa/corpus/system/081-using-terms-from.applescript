using terms from application "Music"
    tell application "Music" to playpause
end using terms from
