item 2 of (reverse of {1, 2, 3})
