item 4 of {1, 2, 3}
