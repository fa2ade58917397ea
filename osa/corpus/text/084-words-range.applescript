words 2 thru 3 of "a b c d"
