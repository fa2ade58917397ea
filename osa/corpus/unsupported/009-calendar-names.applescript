tell application "Calendar" to get name of every calendar
