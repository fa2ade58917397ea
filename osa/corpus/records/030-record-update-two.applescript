set r to {a:1, b:2}
set a of r to 10
set b of r to 20
(a of r) + (b of r)
