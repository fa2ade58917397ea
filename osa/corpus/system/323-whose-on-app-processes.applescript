tell application "System Events" to get name of every process whose background only is false
