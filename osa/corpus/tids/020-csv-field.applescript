set csvLine to "note,36,Kick"
set AppleScript's text item delimiters to ","
set {kind, num, label} to text items of csvLine
set AppleScript's text item delimiters to ""
label & " " & num
