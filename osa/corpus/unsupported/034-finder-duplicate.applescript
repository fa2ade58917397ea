tell application "Finder" to duplicate file "a.txt" of desktop to folder "b" of desktop
