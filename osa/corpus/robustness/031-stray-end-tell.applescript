set x to 1
end tell
