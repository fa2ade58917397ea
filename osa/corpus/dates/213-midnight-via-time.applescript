set d to date "Monday, January 15, 2024 at 3:30:00 PM"
set m to d - (time of d)
{hours of m, minutes of m, day of m}
