set a to {v:1}
set b to a
set v of b to 2
v of a
