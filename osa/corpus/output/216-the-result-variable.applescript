3 + 4
set r to the result
r * 2
