set d to date "Monday, January 15, 2024 at 12:00:00 AM"
weekday of (d + 1 * days) is Tuesday
