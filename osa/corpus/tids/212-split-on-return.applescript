set s to "a" & return & "b"
set AppleScript's text item delimiters to return
set L to text items of s
set AppleScript's text item delimiters to ""
L
