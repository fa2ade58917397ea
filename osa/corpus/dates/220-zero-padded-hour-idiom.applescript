set d to date "Monday, January 15, 2024 at 9:05:00 AM"
set hh to text -2 thru -1 of ("0" & hours of d)
set mm to text -2 thru -1 of ("0" & minutes of d)
hh & ":" & mm
