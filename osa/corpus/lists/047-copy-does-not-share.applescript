set a to {1, 2}
copy a to b
set end of b to 3
return count of a
