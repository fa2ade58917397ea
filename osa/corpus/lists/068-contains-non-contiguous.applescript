{1, 2, 3} contains {1, 3}
