set AppleScript's text item delimiters to ";"
set n to count of text items of "a;b;;c"
set AppleScript's text item delimiters to ""
n
