items 2 thru 3 of {1, 2, 3, 4}
