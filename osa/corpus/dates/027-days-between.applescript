set d1 to current date
set d2 to d1 + 3 * days
(d2 - d1) div days
