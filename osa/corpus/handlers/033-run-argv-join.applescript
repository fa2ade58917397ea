on run argv
    set AppleScript's text item delimiters to "+"
    set joined to argv as text
    set AppleScript's text item delimiters to ""
    return joined
end run
