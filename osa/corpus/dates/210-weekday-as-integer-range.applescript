set w to weekday of (current date) as integer
w ≥ 1 and w ≤ 7
