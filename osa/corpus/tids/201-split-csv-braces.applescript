set AppleScript's text item delimiters to {","}
set parts to text items of "kick,snare,hat"
set AppleScript's text item delimiters to ""
parts
