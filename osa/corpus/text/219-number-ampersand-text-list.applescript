class of (1 & "a")
