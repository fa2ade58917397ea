set x to 3
if not (x is 4) then "not four"
