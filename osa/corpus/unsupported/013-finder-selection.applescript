tell application "Finder" to get selection
