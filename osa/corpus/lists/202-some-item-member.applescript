set L to {3, 5, 7}
set x to some item of L
x is in L
