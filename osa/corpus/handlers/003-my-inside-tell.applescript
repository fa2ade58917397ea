on double(x)
    return x * 2
end double
tell application "Finder"
    set r to my double(21)
end tell
return r
