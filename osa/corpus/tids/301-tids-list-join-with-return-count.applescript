set AppleScript's text item delimiters to return
set s to {"a", "b", "c"} as text
set AppleScript's text item delimiters to ""
count of paragraphs of s
