tell application "System Events" to set p to every process whose name is "Finder"
