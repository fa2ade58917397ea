set d to current date
(d - (time of d)) ≤ d
