set v to 7
set s to text -3 thru -1 of ("000" & v)
s
