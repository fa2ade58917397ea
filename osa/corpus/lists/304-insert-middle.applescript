set L to {1, 2, 4}
set L to (items 1 thru 2 of L) & 3 & (items 3 thru -1 of L)
L
