set r to {a:1}
set r to r & {b:2}
return b of r
