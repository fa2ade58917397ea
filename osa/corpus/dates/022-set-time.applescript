set d to current date
set time of d to 0
time of d
