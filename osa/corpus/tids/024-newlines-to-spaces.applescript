set s to "one" & linefeed & "two" & linefeed & "three"
set AppleScript's text item delimiters to linefeed
set parts to text items of s
set AppleScript's text item delimiters to " "
set s to parts as text
set AppleScript's text item delimiters to ""
s
