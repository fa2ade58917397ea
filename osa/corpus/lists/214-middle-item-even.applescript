middle item of {1, 2, 3, 4}
