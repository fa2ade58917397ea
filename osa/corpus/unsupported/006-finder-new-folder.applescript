tell application "Finder" to make new folder at desktop
