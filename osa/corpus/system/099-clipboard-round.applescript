set the clipboard to "copied"
return
