number of items in {1, 2, 3}
