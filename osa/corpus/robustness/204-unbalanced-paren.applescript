set x to (1 + (2 * 3)
