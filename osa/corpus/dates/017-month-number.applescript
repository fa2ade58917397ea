set d to current date
set m to month of d as integer
return m ≥ 1 and m ≤ 12
