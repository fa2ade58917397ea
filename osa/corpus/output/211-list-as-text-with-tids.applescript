set AppleScript's text item delimiters to ", "
set s to {1, 2.5, "x"} as text
set AppleScript's text item delimiters to ""
s
