set AppleScript's text item delimiters to "X"
set n to count of text items of "axbXc"
set AppleScript's text item delimiters to ""
n
