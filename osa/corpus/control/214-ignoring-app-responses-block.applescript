ignoring application responses
	tell application "Spotify" to playpause
end ignoring
"sent"
