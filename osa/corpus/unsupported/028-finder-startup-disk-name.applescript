tell application "Finder" to get name of startup disk
