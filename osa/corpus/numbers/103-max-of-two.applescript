set a to 40
set b to 90
if a > b then
    set m to a
else
    set m to b
end if
m
