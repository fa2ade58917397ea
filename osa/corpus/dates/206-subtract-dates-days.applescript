set a to date "Monday, January 15, 2024 at 12:00:00 AM"
set b to date "Saturday, January 20, 2024 at 12:00:00 AM"
(b - a) / days
