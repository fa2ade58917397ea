set r to {v:1}
set v of r to 2
return v of r
