set d to date "Thursday, February 1, 2024 at 12:00:00 AM"
set nextMonth to d + 29 * days
month of nextMonth as integer
