set d to date "Monday, January 15, 2024 at 3:30:00 PM"
return {year of d, month of d as integer, day of d, hours of d, minutes of d}
