tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
tell application "Finder"
set x to 1
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
end tell
x
