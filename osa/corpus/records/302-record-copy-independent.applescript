set a to {v:1}
copy a to b
set v of b to 2
{v of a, v of b}
