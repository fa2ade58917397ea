set d to date "Monday, January 15, 2024 at 12:00:00 AM"
set y to year of d as text
set m to text -2 thru -1 of ("0" & (month of d as integer))
set dd to text -2 thru -1 of ("0" & day of d)
y & "-" & m & "-" & dd
