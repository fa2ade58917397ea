set L to {1, 2, 3}
tell L
	count of it
end tell
