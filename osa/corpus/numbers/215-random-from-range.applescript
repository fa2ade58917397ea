set r to random number from 1 to 6
(r ≥ 1) and (r ≤ 6) and (class of r is integer)
