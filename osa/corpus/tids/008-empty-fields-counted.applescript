set AppleScript's text item delimiters to ","
set n to count text items of "a,,b"
set AppleScript's text item delimiters to ""
n
