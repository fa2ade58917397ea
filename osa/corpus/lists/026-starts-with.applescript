{1, 2, 3} starts with 1
