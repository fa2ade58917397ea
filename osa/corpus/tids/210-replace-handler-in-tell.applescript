on swapChars(s, a, b)
	set AppleScript's text item delimiters to a
	set parts to every text item of s
	set AppleScript's text item delimiters to b
	set s to parts as string
	set AppleScript's text item delimiters to ""
	return s
end swapChars
tell application "System Events"
	set t to my swapChars("1 2 3", " ", ", ")
end tell
t
