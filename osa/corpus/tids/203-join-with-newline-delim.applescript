set AppleScript's text item delimiters to "+"
set s to {"C", "E", "G"} as string
set AppleScript's text item delimiters to ""
s
