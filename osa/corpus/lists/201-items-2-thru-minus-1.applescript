items 2 thru -1 of {"a", "b", "c", "d"}
