set r to {a:1, b:2}
r as list
