set L to {}
set end of L to {a:1}
a of item 1 of L
