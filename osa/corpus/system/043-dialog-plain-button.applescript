button returned of (display dialog "Hi")
