class of (2 + 3)
