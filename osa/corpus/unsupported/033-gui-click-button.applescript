tell application "System Events" to click button "OK" of window 1 of process "Finder"
