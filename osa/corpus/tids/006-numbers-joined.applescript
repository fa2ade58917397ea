set AppleScript's text item delimiters to ", "
set s to {1, 2, 3} as text
set AppleScript's text item delimiters to ""
return class of s
