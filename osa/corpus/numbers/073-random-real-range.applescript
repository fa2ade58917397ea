set r to random number from 0.0 to 1.0
r ≥ 0 and r ≤ 1
