AppleScript's text item delimiters
