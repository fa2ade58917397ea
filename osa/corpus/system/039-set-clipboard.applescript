set the clipboard to "hello"
