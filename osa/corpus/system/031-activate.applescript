tell application "Safari" to activate
