on split(s, d)
    set old to AppleScript's text item delimiters
    set AppleScript's text item delimiters to d
    set parts to text items of s
    set AppleScript's text item delimiters to old
    return parts
end split
count of split("1;2;3;4", ";")
