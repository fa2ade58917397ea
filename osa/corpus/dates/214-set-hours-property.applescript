set d to date "Monday, January 15, 2024 at 3:30:00 PM"
set hours of d to 9
set minutes of d to 5
time of d
