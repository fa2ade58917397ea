item 2 of {10, 20, 30}
