item 1 of (items 2 thru 3 of {5, 6, 7})
