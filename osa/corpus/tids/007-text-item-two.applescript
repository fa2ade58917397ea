set AppleScript's text item delimiters to ":"
set v to text item 2 of "a:b:c"
set AppleScript's text item delimiters to ""
v
