set v to 5
if v > 3 then set v to 3
v
