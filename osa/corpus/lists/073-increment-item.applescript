set L to {5, 3}
set item 1 of L to (item 1 of L) + 1
L
