set r to {a:1} & {b:2}
b of r
