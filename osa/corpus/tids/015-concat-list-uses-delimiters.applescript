set AppleScript's text item delimiters to "+"
set r to "x" & {1, 2}
set AppleScript's text item delimiters to ""
r
