set r to {inner:{v:1}}
set v of inner of r to 5
v of inner of r
