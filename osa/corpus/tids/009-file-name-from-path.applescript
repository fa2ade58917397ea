set AppleScript's text item delimiters to "/"
set fileName to last text item of "path/to/file.txt"
set AppleScript's text item delimiters to ""
fileName
