set a to 2
set b to 3
a * b
