tell application "Safari" to quit
