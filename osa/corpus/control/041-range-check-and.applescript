set v to 3
if v > 1 and v < 5 then
    "inside"
else
    "outside"
end if
