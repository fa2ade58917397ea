item 500000000 of {1}
