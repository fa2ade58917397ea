set AppleScript's text item delimiters to ""
text items of "abc"
