class of (6 / 2)
