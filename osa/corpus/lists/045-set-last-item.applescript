set L to {1, 2, 3}
set item -1 of L to 9
L
