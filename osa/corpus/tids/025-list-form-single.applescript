set AppleScript's text item delimiters to {"/"}
set n to text item -1 of "a/b/c"
set AppleScript's text item delimiters to ""
n
