set r to random number
r ≥ 0 and r ≤ 1
