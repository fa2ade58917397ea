set r to random number from 1 to 10
return r ≥ 1 and r ≤ 10
