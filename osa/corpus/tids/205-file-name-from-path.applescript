set p to "/Users/me/Music/song.mp3"
set AppleScript's text item delimiters to "/"
set fileName to last text item of p
set AppleScript's text item delimiters to ""
fileName
