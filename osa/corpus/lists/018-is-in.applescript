3 is in {1, 2, 3}
