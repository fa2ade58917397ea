set d to current date
set day of d to 1
day of d
