items of {1, 2}
