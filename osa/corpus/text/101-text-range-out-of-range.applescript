text 1 thru 3 of "ab"
