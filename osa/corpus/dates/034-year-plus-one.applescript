set d to current date
set y to year of d
set year of d to y + 1
(year of d) - y
