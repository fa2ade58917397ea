tell application "Messages" to send "hi" to buddy "x"
