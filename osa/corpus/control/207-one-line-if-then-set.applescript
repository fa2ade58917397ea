set x to 5
if x > 3 then set x to x * 10
x
