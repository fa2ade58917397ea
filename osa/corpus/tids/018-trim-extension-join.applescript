set AppleScript's text item delimiters to "."
set parts to text items of "archive.tar.gz"
set base to (items 1 thru -2 of parts) as text
set AppleScript's text item delimiters to ""
base
