set AppleScript's text item delimiters to "."
set ext to last text item of "song.name.mp3"
set AppleScript's text item delimiters to ""
ext
