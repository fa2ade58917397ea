tell application "Finder" to get name of every window
