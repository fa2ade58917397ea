tell application "Preview" to print document 1
