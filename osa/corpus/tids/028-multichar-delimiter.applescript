set AppleScript's text item delimiters to "--"
set r to text item 2 of "x--y--z"
set AppleScript's text item delimiters to ""
r
