set AppleScript's text item delimiters to "-"
set r to text items 1 thru 2 of "a-b-c"
set AppleScript's text item delimiters to ""
r
