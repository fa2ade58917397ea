set s to "a b c"
set AppleScript's text item delimiters to space
set L to text items of s
set AppleScript's text item delimiters to "-"
set t to L as text
set AppleScript's text item delimiters to ""
t
