class of item 2 of {1, "two", 3.0}
