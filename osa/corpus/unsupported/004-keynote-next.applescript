tell application "Keynote" to show next
