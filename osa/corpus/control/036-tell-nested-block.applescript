tell application "Finder"
    tell application "System Events"
        set x to 5
    end tell
end tell
x
