set oldDelims to AppleScript's text item delimiters
set AppleScript's text item delimiters to "/"
set pieces to text items of "usr/local/bin"
set AppleScript's text item delimiters to oldDelims
return item 2 of pieces
