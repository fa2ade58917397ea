set L to {1, 2}
set beginning of L to 0
return L
