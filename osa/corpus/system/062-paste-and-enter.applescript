tell application "System Events"
    keystroke "v" using {command down}
    delay 0.2
    key code 36
end tell
