rest of {1, 2, 3}
