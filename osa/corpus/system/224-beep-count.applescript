beep 3
