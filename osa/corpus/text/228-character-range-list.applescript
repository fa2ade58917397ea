characters 2 thru 4 of "abcdef"
