item 0 of {1}
