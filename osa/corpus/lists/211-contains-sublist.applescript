{{1, 2, 3} contains {2, 3}, {1, 2, 3} contains {3, 2}}
