{1, 2, 3} contains 2
