set d to date "Monday, January 15, 2024 at 12:00:00 AM"
set later to d + 20 * days
{month of later as integer, day of later}
