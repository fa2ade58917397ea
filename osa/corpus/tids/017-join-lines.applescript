set AppleScript's text item delimiters to linefeed
set s to {"one", "two"} as text
set AppleScript's text item delimiters to ""
s
