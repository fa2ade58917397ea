set a to date "Monday, January 15, 2024 at 12:00:00 AM"
set b to a + 2 * hours + 5 * minutes
b - a
