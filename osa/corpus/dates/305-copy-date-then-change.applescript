set a to date "Monday, January 15, 2024 at 12:00:00 AM"
copy a to b
set day of b to 20
{day of a, day of b}
