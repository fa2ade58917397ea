set a to date "Monday, December 25, 2023 at 12:00:00 AM"
set b to date "Monday, January 1, 2024 at 12:00:00 AM"
(b - a) div days
