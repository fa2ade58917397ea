on fade given target:t, steps:n
	return t / n
end fade
tell application "System Events"
	set r to my fade given target:100, steps:4
end tell
r
