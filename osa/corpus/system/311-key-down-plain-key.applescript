-- push-to-talk: hold the space bar while the pad is down
set padDown to true
tell application "System Events"
	if padDown then
		key down space
	else
		key up space
	end if
end tell
