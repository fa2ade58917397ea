tell application "System Events"
    repeat 3 times
        key code 125
    end repeat
end tell
return
