set AppleScript's text item delimiters to "|"
set parts to text items of "no bars here"
set AppleScript's text item delimiters to ""
count of parts
