set a to date "Monday, January 15, 2024 at 8:00:00 AM"
set b to date "Monday, January 15, 2024 at 5:30:00 PM"
(b - a) / hours
