tell application "Safari" to do JavaScript "alert(1)" in front document
