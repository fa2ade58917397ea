set the clipboard to "copied " & 3
the clipboard
