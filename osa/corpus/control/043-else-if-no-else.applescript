set r to "none"
set v to 7
if v < 5 then
    set r to "low"
else if v < 10 then
    set r to "mid"
end if
r
