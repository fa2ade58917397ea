set d to current date
set e to d - 1 * hours
e < d
