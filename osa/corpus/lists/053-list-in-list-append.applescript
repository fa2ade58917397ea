set L to {}
set end of L to {1, 2}
count of L
