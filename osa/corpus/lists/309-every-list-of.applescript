count of (lists of {1, {2}, {3, 4}, "x"})
