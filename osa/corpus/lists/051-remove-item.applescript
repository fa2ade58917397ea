set L to {1, 2, 3, 4}
set idx to 2
set L to (items 1 thru (idx - 1) of L) & (items (idx + 1) thru -1 of L)
L
