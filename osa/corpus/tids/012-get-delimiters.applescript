set AppleScript's text item delimiters to "x"
set d to AppleScript's text item delimiters
set AppleScript's text item delimiters to ""
d
