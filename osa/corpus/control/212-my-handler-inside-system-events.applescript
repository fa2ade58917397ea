on label(n)
	return "note " & n
end label
tell application "System Events"
	set t to my label(60)
end tell
t
