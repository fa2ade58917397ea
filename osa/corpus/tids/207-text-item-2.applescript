set AppleScript's text item delimiters to ":"
set v to text item 2 of "note:64:127"
set AppleScript's text item delimiters to ""
v
