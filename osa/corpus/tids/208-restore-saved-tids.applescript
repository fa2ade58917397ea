set saved to AppleScript's text item delimiters
set AppleScript's text item delimiters to "-"
set s to {1, 2} as text
set AppleScript's text item delimiters to saved
s & ({3, 4} as text)
