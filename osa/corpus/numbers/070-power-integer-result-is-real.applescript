class of (3 ^ 2)
