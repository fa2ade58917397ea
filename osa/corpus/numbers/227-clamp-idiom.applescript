set v to 140
if v > 127 then set v to 127
if v < 0 then set v to 0
v
