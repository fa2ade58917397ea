set a to {1, 2}
set b to a
set end of b to 3
return count of a
