text 3 thru 99 of "abc"
