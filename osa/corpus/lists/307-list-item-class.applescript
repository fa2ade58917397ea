class of item 2 of {1, 2.5, "x"}
