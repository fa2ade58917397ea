delay 0.1
