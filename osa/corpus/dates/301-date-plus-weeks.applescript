set d to date "Monday, January 15, 2024 at 12:00:00 AM"
day of (d + 2 * weeks)
