tell application "System Events"
	repeat with k in {123, 124}
		key code k
	end repeat
end tell
