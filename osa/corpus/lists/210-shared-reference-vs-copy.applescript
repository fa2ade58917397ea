set a to {1, 2}
set b to a
copy a to c
set end of a to 3
{count of b, count of c}
