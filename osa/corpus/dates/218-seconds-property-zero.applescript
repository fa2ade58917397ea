set d to date "Monday, January 15, 2024 at 3:30:00 PM"
seconds of d
