set L to {1, 2}
set R to reverse of L
item 1 of L
