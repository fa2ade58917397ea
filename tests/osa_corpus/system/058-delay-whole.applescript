delay 1
