on join(L, d)
    set old to AppleScript's text item delimiters
    set AppleScript's text item delimiters to d
    set s to L as text
    set AppleScript's text item delimiters to old
    return s
end join
join({"a", "b", "c"}, "::")
