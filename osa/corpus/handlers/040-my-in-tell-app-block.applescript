on label(v)
    return "Level " & v
end label
tell application "System Events"
    set t to my label(3)
end tell
t
