set L to {1, 2}
set end of L to 3
return L
