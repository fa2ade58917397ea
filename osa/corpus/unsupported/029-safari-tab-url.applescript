tell application "Safari" to get URL of current tab of window 1
