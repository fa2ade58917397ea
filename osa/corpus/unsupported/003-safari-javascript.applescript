tell application "Safari" to do JavaScript "1+1" in document 1
