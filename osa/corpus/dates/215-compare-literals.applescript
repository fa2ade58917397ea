(date "Monday, January 15, 2024 at 12:00:00 AM") > (date "Monday, January 1, 2024 at 12:00:00 AM")
