set text item delimiters to "|"
set s to {"x", "y"} as text
set text item delimiters to ""
s
