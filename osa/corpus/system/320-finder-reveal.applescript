tell application "Finder" to reveal (path to downloads folder)
