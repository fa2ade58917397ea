set AppleScript's text item delimiters to "."
set r to {1, {2, 3}} as text
set AppleScript's text item delimiters to ""
r
