length of {1, 2}
