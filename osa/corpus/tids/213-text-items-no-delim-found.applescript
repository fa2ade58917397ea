set AppleScript's text item delimiters to "#"
set L to text items of "plain"
set AppleScript's text item delimiters to ""
L
