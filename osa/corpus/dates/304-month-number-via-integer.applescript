set d to date "Sunday, March 3, 2024 at 12:00:00 AM"
(month of d) * 1
