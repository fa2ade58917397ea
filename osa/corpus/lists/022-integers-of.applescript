integers of {1, "a", 2}
