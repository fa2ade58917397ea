set d to current date
set time of d to 3 * hours + 15 * minutes
minutes of d
