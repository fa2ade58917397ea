item 2 of "xyz"
