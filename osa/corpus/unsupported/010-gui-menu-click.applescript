tell application "System Events" to tell process "Finder" to click menu item "New Finder Window" of menu "File" of menu bar 1
