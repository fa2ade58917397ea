set d to current date
set d2 to d + 2 * hours
return d2 - d
