count of items of {1, 2}
