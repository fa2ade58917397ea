set L to {2, 3}
set beginning of L to 1
L
