set d to current date
set day of d to 1
set month of d to 1
month of d as integer
