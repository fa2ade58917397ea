set d to current date
copy d to e
set day of e to 1
set day of d to 2
day of e
