set f to "song.final.mp3"
set AppleScript's text item delimiters to "."
set base to (text items 1 thru -2 of f) as text
set AppleScript's text item delimiters to ""
base
