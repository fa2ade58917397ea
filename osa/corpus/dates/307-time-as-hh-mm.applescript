set t to 13 * hours + 7 * minutes
set hh to t div hours
set mm to (t mod hours) div minutes
(hh as text) & ":" & text -2 thru -1 of ("0" & mm)
