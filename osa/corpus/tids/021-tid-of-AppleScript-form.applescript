set text item delimiters of AppleScript to "_"
set r to {"a", "b"} as string
set text item delimiters of AppleScript to ""
r
