set AppleScript's text item delimiters to ", "
set s to {"Kick", "Snare", "Hat"} as text
set AppleScript's text item delimiters to ""
s
