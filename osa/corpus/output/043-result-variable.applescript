2 + 2
set r to result
r * 10
