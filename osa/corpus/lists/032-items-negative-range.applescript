items -2 thru -1 of {1, 2, 3}
